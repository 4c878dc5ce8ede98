// Loading the sets and fixtures, and building the hints of every verdict.
#include "tests/words/step_samples.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stop_token>

#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::words::testing {
namespace {

using analysis::Position;

struct SetFile {
    const char* file;
    bool xMode;
};

// qqwing_expert_solutions.txt holds full grids, which give no step.
constexpr SetFile kSets[] = {
    {"qqwing_simple.txt", false},  {"qqwing_easy.txt", false},    {"qqwing_intermediate.txt", false},
    {"qqwing_mixed.txt", false},   {"qqwing_expert.txt", false},  {"sudoku17_sample.txt", false},
    {"top1465_sample.txt", false}, {"hardest_sample.txt", false}, {"x_minimal.txt", true},
};

// A slow build solves only the two quickest of the hardest puzzles, as the
// analysis tests do.
bool Sampled(const std::string& file, int index) {
    const int stride = analysis::testing::SetStride();
    if (stride == 1) return true;
    if (file == "hardest_sample.txt") return index < 2;
    return index % stride == 0;
}

}  // namespace

std::vector<SetPuzzle> SetPuzzles() {
    std::vector<SetPuzzle> out;
    for (const SetFile& set : kSets) {
        const std::vector<std::string> lines = analysis::testing::LoadLines(set.file);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            if (Sampled(set.file, i))
                out.push_back({set.file, i, lines[i], analysis::testing::FromRows(lines[i]), set.xMode});
    }
    // "level mode puzzle"
    const std::vector<std::string> levels = analysis::testing::LoadLines("level_samples.txt");
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        std::istringstream in(levels[i]);
        std::string level, mode, puzzle;
        in >> level >> mode >> puzzle;
        out.push_back({"level_samples.txt", i, puzzle, analysis::testing::FromRows(puzzle), mode == "X"});
    }
    return out;
}

std::vector<FixturePosition> FixturePositions(const std::string& file) {
    std::ifstream in(std::string(MASUME_ANALYSIS_DATA) + "/" + file);
    if (!in) throw std::runtime_error("cannot open " + file);
    std::vector<FixturePosition> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("technique: ", 0) != 0) continue;
        FixturePosition f;
        f.file = file;
        f.index = static_cast<int>(out.size());
        f.technique = line.substr(11);
        std::string mode;
        for (int k = 0; k < 3 && std::getline(in, line); ++k)
            if (line.rfind("mode: ", 0) == 0) mode = line.substr(6);
        std::string rows;
        for (int row = 0; row < 9 && std::getline(in, line); ++row) rows += line + " ";
        f.position = analysis::testing::ParsePosition(rows, mode == "X");
        out.push_back(std::move(f));
    }
    if (out.empty()) throw std::runtime_error("no positions in " + file);
    return out;
}

std::vector<analysis::Hint> HintsOf(const SetPuzzle& p) {
    const analysis::SolutionCount count = analysis::CountSolutions(p.givens, p.xMode);
    Position start;
    start.xMode = p.xMode;
    start.digits = p.givens;
    start = analysis::Normalised(start);
    std::vector<analysis::Hint> out;
    out.push_back(analysis::FindHint(p.givens, start));
    if (count.count != 1) return out;
    const Digits& solution = count.first;
    int first = -1, last = -1;
    for (int i = 0; i < kCellCount; ++i) {
        const int cell = CellAtLinePosition(i);
        if (p.givens[cell] != 0) continue;
        if (first < 0) first = cell;
        last = cell;
    }
    Position wrong = start;
    wrong.digits[first] = static_cast<std::uint8_t>(solution[first] % 9 + 1);
    out.push_back(analysis::FindHint(p.givens, wrong));
    Position struck = start;
    struck.candidates[last] = static_cast<std::uint16_t>(struck.candidates[last] & ~DigitBit(solution[last]));
    out.push_back(analysis::FindHint(p.givens, struck));
    Position solved = start;
    solved.digits = solution;
    out.push_back(analysis::FindHint(p.givens, solved));
    std::stop_source stop;
    stop.request_stop();
    out.push_back(analysis::FindHint(p.givens, start, stop.get_token()));
    return out;
}

std::vector<analysis::Hint> UnsoundHints() {
    // Row 1 holds two 6s; an empty grid has many solutions.
    Digits twice{};
    twice[CellIndex(1, 1)] = 6;
    twice[CellIndex(9, 1)] = 6;
    const Digits empty{};
    Position p;
    p.digits = twice;
    Position q;
    q.digits = empty;
    return {analysis::FindHint(twice, p), analysis::FindHint(empty, q)};
}

}  // namespace masume::words::testing
