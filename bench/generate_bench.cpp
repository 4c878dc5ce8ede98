// Speed of making puzzles of a level and of rating a large collection, with
// Debian's libqqwing doing its own versions of both in the same run.
//
// Generation: for each mode and level, puzzles from seeds 1, 2, ... each
// timed on its own (counters median_ms, worst_ms, mean_ms, attempts = full
// grids tried per puzzle); qqwing makes puzzles of its four difficulties the
// way its command line does (generate with 180° symmetry, solve, keep when
// the difficulty matches).  Rating: all of top1465 (from the shared data
// folder; skipped when it is missing) on two threads, as
// `masume-analyze --jobs 2` does, and qqwing's solve-and-difficulty of the
// same puzzles on one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <qqwing.hpp>

#include "analysis/generate.h"
#include "analysis/rating.h"
#include "engine/puzzle_line.h"

namespace {

using namespace masume;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(benchmark::State& state, std::vector<double> ms, double attempts) {
    if (ms.empty()) return;
    double total = 0;
    for (double m : ms) total += m;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["mean_ms"] = total / static_cast<double>(ms.size());
    state.counters["attempts"] = attempts / static_cast<double>(ms.size());
    state.counters["puzzles"] = static_cast<double>(ms.size());
}

// args: X mode (0 or 1), level, number of puzzles.
void BM_GenerateAtLevel(benchmark::State& state) {
    analysis::LevelRequest request;
    request.xMode = state.range(0) != 0;
    request.level = static_cast<int>(state.range(1));
    const int count = static_cast<int>(state.range(2));
    std::vector<double> ms;
    double attempts = 0;
    for (auto _ : state)
        for (int i = 1; i <= count; ++i) {
            request.seed = static_cast<std::uint64_t>(i);
            const auto start = Clock::now();
            const auto made = analysis::GenerateAtLevel(request);
            ms.push_back(Ms(Clock::now() - start));
            attempts += made ? made->attempts : 0;
        }
    Report(state, ms, attempts);
}

// arg: qqwing's difficulty (1 simple to 4 expert), number of puzzles.
void BM_QqwingGenerate(benchmark::State& state) {
    const auto wanted = static_cast<qqwing::SudokuBoard::Difficulty>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    std::srand(1);
    std::vector<double> ms;
    double attempts = 0;
    for (auto _ : state)
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            for (bool done = false; !done;) {
                qqwing::SudokuBoard board;
                board.setRecordHistory(true);
                ++attempts;
                if (!board.generatePuzzleSymmetry(qqwing::SudokuBoard::ROTATE180)) continue;
                board.solve();
                done = board.getDifficulty() == wanted;
            }
            ms.push_back(Ms(Clock::now() - start));
        }
    Report(state, ms, attempts);
}

const std::vector<std::string>& Top1465() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        std::ifstream in(std::string(MASUME_SHARED_DATA) + "/top1465.txt");
        std::string line;
        while (std::getline(in, line))
            if (line.size() >= 81 && line[0] != '#') out.push_back(line.substr(0, 81));
        return out;
    }();
    return lines;
}

// The whole set on two threads taking the next puzzle in turn, as
// masume-analyze --jobs 2 does; counters give the levels found.
void BM_RateTop1465TwoThreads(benchmark::State& state) {
    const auto& lines = Top1465();
    if (lines.empty()) {
        state.SkipWithError("top1465.txt not found in the shared data folder");
        return;
    }
    std::vector<int> levels(lines.size());
    for (auto _ : state) {
        std::atomic<size_t> next{0};
        const auto work = [&] {
            for (size_t i; (i = next.fetch_add(1)) < lines.size();)
                levels[i] = analysis::RatePuzzle(*ReadPuzzleLine(lines[i]), false).level;
        };
        std::jthread a(work), b(work);
    }
    for (int level = 0; level <= analysis::kHighestLevel; ++level)
        state.counters["level" + std::to_string(level)] =
            static_cast<double>(std::count(levels.begin(), levels.end(), level));
}

void BM_QqwingSolveTop1465(benchmark::State& state) {
    const auto& lines = Top1465();
    if (lines.empty()) {
        state.SkipWithError("top1465.txt not found in the shared data folder");
        return;
    }
    for (auto _ : state)
        for (const std::string& line : lines) {
            int cells[81];
            for (int i = 0; i < 81; ++i) cells[i] = line[i] >= '1' && line[i] <= '9' ? line[i] - '0' : 0;
            qqwing::SudokuBoard board;
            board.setRecordHistory(true);
            board.setPuzzle(cells);
            board.solve();
            benchmark::DoNotOptimize(board.getDifficulty());
        }
}

BENCHMARK(BM_QqwingGenerate)
    ->ArgNames({"difficulty", "n"})
    ->Args({1, 20})
    ->Args({2, 20})
    ->Args({3, 20})
    ->Args({4, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_GenerateAtLevel)
    ->ArgNames({"x", "level", "n"})
    ->Args({0, 1, 20})
    ->Args({0, 2, 20})
    ->Args({0, 3, 20})
    ->Args({0, 4, 20})
    ->Args({0, 5, 20})
    ->Args({0, 6, 5})
    ->Args({1, 1, 20})
    ->Args({1, 2, 20})
    ->Args({1, 3, 20})
    ->Args({1, 4, 20})
    ->Args({1, 5, 20})
    ->Args({1, 6, 5})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_QqwingSolveTop1465)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RateTop1465TwoThreads)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
