// find_technique_positions [--mode B|X] NAME... < puzzles: for each named
// technique (its English name), the first position of the logical solves of
// the puzzles read where it is the easiest step, written as the technique
// fixtures of tests/analysis/data/ are (see technique_positions.txt), and its
// Japanese sentence on standard error.  When
// the order of the technique table changes, a fixture whose technique is no
// longer the easiest step gets a fresh position from here.
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/apply.h"
#include "analysis/technique_table.h"
#include "engine/geometry.h"
#include "engine/puzzle_line.h"
#include "words/words.h"

namespace {

using namespace masume;
using namespace masume::analysis;

std::string CellDigits(const std::vector<CellDigit>& v) {
    std::string s;
    for (const CellDigit& cd : v)
        s += " r" + std::to_string(RowOf(cd.cell)) + "c" + std::to_string(ColOf(cd.cell)) + "=" +
             std::to_string(cd.digit);
    return s;
}

void Write(const Position& p, const Step& s) {
    std::cout << "technique: " << TechniqueId(s.technique) << "\nmode: " << (p.xMode ? "X" : "B")
              << "\nplace:" << CellDigits(s.placements) << "\nremove:" << CellDigits(s.removals) << "\n";
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            const int c = CellIndex(col, row);
            if (col > 1) std::cout << ' ';
            if (p.digits[c]) {
                std::cout << (p.solved.test(c) ? "+" : "") << static_cast<int>(p.digits[c]);
                continue;
            }
            std::cout << '.';
            ForEachDigit(p.candidates[c], [](int d) { std::cout << d; });
        }
        std::cout << '\n';
    }
    std::cout << '\n';
    // The sentence, to be read before the position is committed.
    std::cerr << TechniqueId(s.technique) << ": " << words::Explain(s, words::Language::Japanese).text << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    bool xMode = false;
    std::set<std::string> wanted;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--mode" && i + 1 < argc) xMode = std::string(argv[++i]) == "X";
        else wanted.insert(a);
    }
    std::string line;
    while (!wanted.empty() && std::getline(std::cin, line)) {
        const std::optional<Digits> givens = ReadPuzzleLine(line.substr(0, 81));
        if (!givens) continue;
        const bool unique = CountSolutions(*givens, xMode).count == 1;
        Position p;
        p.xMode = xMode;
        p.digits = *givens;
        p = Normalised(p);
        for (const Step& s : SolveLogically(*givens, xMode, unique).trace) {
            if (wanted.erase(TechniqueId(s.technique))) Write(p, s);
            ApplyStep(p, s);
            for (const CellDigit& pl : s.placements) p.solved.set(pl.cell);  // as the solve knows them
        }
    }
    for (const std::string& name : wanted) std::cerr << "not found: " << name << '\n';
    return wanted.empty() ? 0 : 1;
}
