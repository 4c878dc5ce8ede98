// Speed of the engine alone: one computed step, and a whole solve, with a
// screen that draws nothing.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/engine.h"
#include "engine/null_screen.h"

namespace {

using namespace masume;

constexpr std::string_view kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

void Confirm(Engine& e) {
    StepTexts texts;
    for (int i = 0; i < kCellCount; ++i)
        texts[CellAtLinePosition(i)] = kPuzzle[i] == '.' ? "0" : std::string(1, kPuzzle[i]);
    e.TakeProblem(texts, false);
    e.Confirm();
}

// "進" from step 0, then "戻": one computed step with the reload of step 0
// (Back redraws step 0 and forgets the stall baseline).
void BM_NextStepFromStepZero(benchmark::State& state) {
    NullScreen screen;
    Engine engine(screen);
    Confirm(engine);
    for (auto _ : state) {
        engine.Step();
        engine.Back();
        benchmark::DoNotOptimize(engine.CurStep());
    }
}
BENCHMARK(BM_NextStepFromStepZero);

void BM_WholeSolve(benchmark::State& state) {
    NullScreen screen;
    Engine engine(screen);
    Confirm(engine);
    for (auto _ : state) {
        engine.First();
        while (!engine.Finished()) engine.Step();
        benchmark::DoNotOptimize(engine.CurStep());
    }
}
BENCHMARK(BM_WholeSolve);

void BM_ClearWork(benchmark::State& state) {
    NullScreen screen;
    Engine engine(screen);
    for (auto _ : state) engine.ClearWork();
}
BENCHMARK(BM_ClearWork);

}  // namespace

BENCHMARK_MAIN();
