// Benchmarks of the analysis library on the committed qqwing expert set
// (tests/analysis/data), with Debian's libqqwing solving the same puzzles in
// the same run so our times can be read as a ratio to qqwing's.  The
// solution count is also timed on the big public sets beside the project
// (../shared/data: the 17-clue list, top1465, hardest175; skipped when
// absent), again against qqwing, and on a sweep of random sparse boards.
//
// Each benchmark times every puzzle of the set on its own and reports the
// median and the worst per-puzzle time (counters median_us and worst_us);
// "ratio" is our median over qqwing's median for the matching job.  The
// hardest puzzles (the shared hardest175.txt, skipped when it is missing)
// are timed step by step as well, qqwing solving them in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <qqwing.hpp>

#include "analysis/analysis.h"
#include "analysis/generate.h"
#include "engine/puzzle_line.h"

namespace {

using masume::Digits;

std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() == 81 && line[0] != '#') out.push_back(line);
    }
    return out;
}

std::vector<std::string> Lines(const std::string& name) {
    return LinesOf(std::string(MASUME_ANALYSIS_DATA) + "/" + name);
}

const std::vector<std::string>& ExpertLines() {
    static const std::vector<std::string> lines = Lines("qqwing_expert.txt");
    return lines;
}

const std::vector<Digits>& Expert() {
    static const std::vector<Digits> set = [] {
        std::vector<Digits> out;
        for (const std::string& l : ExpertLines()) {
            out.push_back(*masume::ReadPuzzleLine(l));
        }
        return out;
    }();
    return set;
}

const std::vector<Digits>& XSet() {
    static const std::vector<Digits> set = [] {
        std::vector<Digits> out;
        for (const std::string& l : Lines("x_minimal.txt")) {
            out.push_back(*masume::ReadPuzzleLine(l));
        }
        return out;
    }();
    return set;
}

struct Spread {
    double median = 0, worst = 0, mean = 0;
};

// Times f(i) for every puzzle index, once per benchmark iteration.
template <class F>
Spread TimeEach(benchmark::State& state, size_t count, F f) {
    std::vector<double> us;
    for (auto _ : state)
        for (size_t i = 0; i < count; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            f(i);
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
    Spread s;
    if (us.empty()) return s;
    double total = 0;
    for (double u : us) total += u;
    s.mean = total / static_cast<double>(us.size());
    std::nth_element(us.begin(), us.begin() + static_cast<long>(us.size() / 2), us.end());
    s.median = us[us.size() / 2];
    s.worst = *std::max_element(us.begin(), us.end());
    state.counters["median_us"] = s.median;
    state.counters["worst_us"] = s.worst;
    state.counters["mean_us"] = s.mean;
    state.SetItemsProcessed(static_cast<std::int64_t>(us.size()));
    return s;
}

// qqwing's own board, set up from a line (its cells are in reading order).
void QqwingSetUp(qqwing::SudokuBoard& board, const std::string& line) {
    int cells[81];
    for (int i = 0; i < 81; ++i) cells[i] = line[i] == '.' ? 0 : line[i] - '0';
    board.setRecordHistory(false);
    board.setPuzzle(cells);
}

double qqwingCountMedian = 0, qqwingSolveMedian = 0;

void BM_QqwingCountSolutions(benchmark::State& state) {
    const auto& lines = ExpertLines();
    qqwingCountMedian = TimeEach(state, lines.size(), [&](size_t i) {
                            qqwing::SudokuBoard board;
                            QqwingSetUp(board, lines[i]);
                            benchmark::DoNotOptimize(board.countSolutionsLimited());
                        }).median;
}

void BM_QqwingSolve(benchmark::State& state) {
    const auto& lines = ExpertLines();
    qqwingSolveMedian = TimeEach(state, lines.size(), [&](size_t i) {
                            qqwing::SudokuBoard board;
                            QqwingSetUp(board, lines[i]);
                            benchmark::DoNotOptimize(board.solve());
                        }).median;
}

void BM_CountSolutions(benchmark::State& state) {
    const auto& set = Expert();
    const Spread s = TimeEach(state, set.size(), [&](size_t i) {
        benchmark::DoNotOptimize(masume::analysis::CountSolutions(set[i], false));
    });
    if (qqwingCountMedian > 0) state.counters["ratio"] = s.median / qqwingCountMedian;
}

void BM_HintFromStart(benchmark::State& state) {
    const auto& set = Expert();
    const Spread s = TimeEach(state, set.size(), [&](size_t i) {
        masume::analysis::Position shown;
        shown.digits = set[i];
        benchmark::DoNotOptimize(masume::analysis::FindHint(set[i], shown));
    });
    if (qqwingSolveMedian > 0) state.counters["ratio"] = s.median / qqwingSolveMedian;
}

void BM_LogicalSolve(benchmark::State& state) {
    const auto& set = Expert();
    const Spread s = TimeEach(state, set.size(), [&](size_t i) {
        benchmark::DoNotOptimize(masume::analysis::SolveLogically(set[i], false, true));
    });
    if (qqwingSolveMedian > 0) state.counters["ratio"] = s.median / qqwingSolveMedian;
}

// The minimal X puzzles: far harder than the expert set (most need forcing
// chains); measured for information, on the first 20.
void BM_LogicalSolveX(benchmark::State& state) {
    const auto& set = XSet();
    TimeEach(state, std::min<size_t>(20, set.size()),
             [&](size_t i) { benchmark::DoNotOptimize(masume::analysis::SolveLogically(set[i], true, true)); });
}

// Every position a logical solve passes through, as the window would show
// it, with its puzzle's givens: a hint there is what a user waits for.
struct ShownPosition {
    Digits givens;
    masume::analysis::Position shown;
};

std::vector<ShownPosition> PositionsAlong(const std::vector<Digits>& set, size_t count, bool xMode) {
    using namespace masume::analysis;
    std::vector<ShownPosition> out;
    for (size_t i = 0; i < std::min(count, set.size()); ++i) {
        Position p;
        p.xMode = xMode;
        p.digits = set[i];
        p = Normalised(p);
        for (const Step& step : SolveLogically(set[i], xMode, true).trace) {
            out.push_back({set[i], p});
            for (const CellDigit& r : step.removals)
                p.candidates[r.cell] = static_cast<std::uint16_t>(p.candidates[r.cell] & ~(1u << r.digit));
            for (const CellDigit& pl : step.placements) p.digits[pl.cell] = static_cast<std::uint8_t>(pl.digit);
            p = Normalised(p);
        }
    }
    return out;
}

// Hints at every position of the solves: the expert set, and the first 20
// minimal X puzzles.
template <bool kX>
void BM_HintAlongSolves(benchmark::State& state) {
    static const std::vector<ShownPosition> positions = PositionsAlong(kX ? XSet() : Expert(), kX ? 20 : 1000, kX);
    TimeEach(state, positions.size(), [&](size_t i) {
        benchmark::DoNotOptimize(masume::analysis::FindHint(positions[i].givens, positions[i].shown));
    });
}

// --- Solution count on the big public sets and on random sparse boards ----

// A public set as lines and as digits; empty when the file is missing.
struct PublicSet {
    std::vector<std::string> lines;
    std::vector<Digits> puzzles;
};

const PublicSet& Public(const std::string& name) {
    static std::map<std::string, PublicSet> sets;
    auto it = sets.find(name);
    if (it != sets.end()) return it->second;
    PublicSet set;
    set.lines = LinesOf(std::string(MASUME_SHARED_DATA) + "/" + name);
    for (const std::string& l : set.lines) {
        if (const auto d = masume::ReadPuzzleLine(l)) set.puzzles.push_back(*d);
    }
    return sets.emplace(name, std::move(set)).first->second;
}

// Times f(i) for every puzzle once per benchmark iteration and keeps each
// puzzle's best time: on a machine shared with other work, a puzzle caught
// by a context switch would otherwise pose as the worst.
template <class F>
Spread TimeBestOf(benchmark::State& state, size_t count, F f) {
    std::vector<double> best(count, 1e300);
    for (auto _ : state)
        for (size_t i = 0; i < count; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            f(i);
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            best[i] = std::min(best[i], us);
        }
    Spread s;
    if (best.empty()) return s;
    double total = 0;
    for (double u : best) total += u;
    s.mean = total / static_cast<double>(best.size());
    s.worst = *std::max_element(best.begin(), best.end());
    std::nth_element(best.begin(), best.begin() + static_cast<long>(best.size() / 2), best.end());
    s.median = best[best.size() / 2];
    state.counters["median_us"] = s.median;
    state.counters["worst_us"] = s.worst;
    state.counters["mean_us"] = s.mean;
    state.counters["puzzles"] = static_cast<double>(count);
    return s;
}

std::map<std::string, double> qqwingSetMedian;

// qqwing's count, one pass (it takes seconds on the 17-clue list).
void BM_QqwingCountSet(benchmark::State& state, const char* name) {
    const PublicSet& set = Public(name);
    if (set.lines.empty()) {
        state.SkipWithError((std::string(name) + " not found in " MASUME_SHARED_DATA).c_str());
        for (auto _ : state) {}
        return;
    }
    qqwingSetMedian[name] = TimeBestOf(state, set.lines.size(), [&](size_t i) {
                                qqwing::SudokuBoard board;
                                QqwingSetUp(board, set.lines[i]);
                                benchmark::DoNotOptimize(board.countSolutionsLimited());
                            }).median;
}

// Ours, best of three passes.
void BM_CountSet(benchmark::State& state, const char* name) {
    const PublicSet& set = Public(name);
    if (set.puzzles.empty()) {
        state.SkipWithError((std::string(name) + " not found in " MASUME_SHARED_DATA).c_str());
        for (auto _ : state) {}
        return;
    }
    const Spread s = TimeBestOf(state, set.puzzles.size(), [&](size_t i) {
        benchmark::DoNotOptimize(masume::analysis::CountSolutions(set.puzzles[i], false));
    });
    if (qqwingSetMedian[name] > 0) state.counters["ratio"] = s.median / qqwingSetMedian[name];
}

// The sweep of the tests' kind (MakeSparseBoard: 8 to 32 givens from a
// random grid, one board in three with a given changed), 50,000 boards per
// mode from seeds other than the tests', best of three passes.
template <bool kX>
void BM_CountSweep(benchmark::State& state) {
    static const std::vector<Digits> boards = [] {
        std::vector<Digits> out;
        for (std::uint64_t seed = 1000000 + (kX ? 1 : 0); out.size() < 50000; seed += 2)
            out.push_back(masume::analysis::MakeSparseBoard(seed).givens);
        return out;
    }();
    TimeBestOf(state, boards.size(),
               [&](size_t i) { benchmark::DoNotOptimize(masume::analysis::CountSolutions(boards[i], kX)); });
}

// The shared sample of the hardest known puzzles, where the forcing nets
// do most of the work.
const std::vector<std::string>& HardestLines() { return Public("hardest175.txt").lines; }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Every step of every logical solve timed on its own (NextStep, as the
// hint window asks for it), and each whole solve: medians and worst, and
// how many puzzles logic finishes.
void BM_HardestLogicalSolve(benchmark::State& state) {
    using namespace masume::analysis;
    const auto& lines = HardestLines();
    if (lines.empty()) {
        state.SkipWithError("hardest175.txt not found beside the project (../shared/data)");
        return;
    }
    std::vector<double> stepMs, solveMs;
    int solved = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state)
        for (const std::string& line : lines) {
            Position p;
            p.digits = *masume::ReadPuzzleLine(line);
            p = Normalised(p);
            double total = 0;
            for (int guard = 0; guard < 81 * 9; ++guard) {
                if (std::none_of(p.digits.begin(), p.digits.end(), [](std::uint8_t d) { return d == 0; })) {
                    ++solved;
                    break;
                }
                const auto t0 = Clock::now();
                const std::optional<Step> s = NextStep(p, true);
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                stepMs.push_back(ms);
                total += ms;
                if (!s) break;
                for (const CellDigit& r : s->removals)
                    p.candidates[r.cell] = static_cast<std::uint16_t>(p.candidates[r.cell] & ~(1u << r.digit));
                for (const CellDigit& pl : s->placements) p.digits[pl.cell] = static_cast<std::uint8_t>(pl.digit);
                p = Normalised(p);
            }
            solveMs.push_back(total);
        }
    state.counters["puzzles"] = static_cast<double>(lines.size());
    state.counters["solved"] = solved / static_cast<double>(state.iterations());
    state.counters["step_median_ms"] = Median(stepMs);
    state.counters["step_worst_ms"] = *std::max_element(stepMs.begin(), stepMs.end());
    state.counters["solve_median_ms"] = Median(solveMs);
    state.counters["solve_worst_ms"] = *std::max_element(solveMs.begin(), solveMs.end());
}

// qqwing solving the same puzzles by search, for scale.
void BM_QqwingSolveHardest(benchmark::State& state) {
    const auto& lines = HardestLines();
    if (lines.empty()) {
        state.SkipWithError("hardest175.txt not found beside the project (../shared/data)");
        return;
    }
    TimeEach(state, lines.size(), [&](size_t i) {
        qqwing::SudokuBoard board;
        QqwingSetUp(board, lines[i]);
        benchmark::DoNotOptimize(board.solve());
    });
}

// qqwing first: the ratios need its medians.
BENCHMARK(BM_QqwingCountSolutions)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QqwingSolve)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CountSolutions)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_QqwingCountSet, sudoku17, "sudoku17.txt")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_CountSet, sudoku17, "sudoku17.txt")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_QqwingCountSet, top1465, "top1465.txt")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_CountSet, top1465, "top1465.txt")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_QqwingCountSet, hardest175, "hardest175.txt")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_CountSet, hardest175, "hardest175.txt")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CountSweep<false>)->Name("BM_CountSweep/basic")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CountSweep<true>)->Name("BM_CountSweep/x")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HintFromStart)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LogicalSolve)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LogicalSolveX)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HintAlongSolves<false>)->Name("BM_HintAlongSolves")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HintAlongSolves<true>)->Name("BM_HintAlongSolvesX")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QqwingSolveHardest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HardestLogicalSolve)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
