// Loading the committed sets and parsing written positions.
#include "tests/analysis/puzzle_sets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "analysis/generate.h"
#include "engine/puzzle_line.h"
#include "engine/geometry.h"

namespace masume::analysis::testing {

// Blank lines and those starting with '#' are dropped and file order is kept, so index i in a
// puzzle file matches index i in its solutions file. A file that can't be opened throws, since an
// empty result would let loops over the set pass without checking anything.
std::vector<std::string> LoadLines(const std::string& name) {
    std::ifstream in(std::string(MASUME_ANALYSIS_DATA) + "/" + name);
    if (!in) throw std::runtime_error("cannot open " + name);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

std::vector<Digits> LoadPuzzles(const std::string& name) {
    std::vector<Digits> out;
    for (const std::string& line : LoadLines(name)) out.push_back(FromRows(line));
    return out;
}

Digits FromRows(const std::string& line) {
    // One malformed line throws, so LoadPuzzles never returns a set with puzzles silently left
    // out.
    const std::optional<Digits> d = ReadPuzzleLine(line);
    if (!d) throw std::runtime_error("bad puzzle line: " + line);
    return *d;
}

Position ParsePosition(const std::string& tokens, bool xMode) {
    Position p;
    p.xMode = xMode;
    std::istringstream in(tokens);
    std::string t;
    int i = 0;
    while (in >> t) {
        if (i >= 81) throw std::runtime_error("more than 81 cells");
        const int cell = CellAtLinePosition(i);
        if (t[0] == '.') {
            for (size_t k = 1; k < t.size(); ++k)
                p.candidates[cell] = static_cast<std::uint16_t>(p.candidates[cell] | (1U << (t[k] - '0')));
        } else if (t[0] == '+') {  // a digit the solve placed, not a given
            p.digits[cell] = static_cast<std::uint8_t>(t[1] - '0');
            p.solved.set(cell);
        } else {
            p.digits[cell] = static_cast<std::uint8_t>(t[0] - '0');
        }
        ++i;
    }
    if (i != 81) throw std::runtime_error("expected 81 cells");
    return p;
}

bool IsValidSolution(const Digits& d, bool xMode) {
    for (int u = 0; u < UnitCount(xMode); ++u) {
        unsigned seen = 0;
        for (int c : kUnits[u].cells) seen |= 1U << d[c];
        // Bits 1 to 9 must all be set and bit 0 clear. With nine cells, a repeated digit leaves
        // another's bit missing, and an empty cell sets bit 0.
        if (seen != 0x3FE) return false;
    }
    return true;
}

int SetStride() {
#ifdef MASUME_ANALYSIS_SLOW_BUILD
    // Callers use this as a loop step and a modulus, so it must stay at least 1.
    return 5;
#else
    return 1;
#endif
}

}  // namespace masume::analysis::testing
