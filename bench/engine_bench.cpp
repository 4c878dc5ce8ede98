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
    e.ClearWork();
    for (int i = 0; i < 81; ++i)
        e.history().at(0, i % 9 + 1, i / 9 + 1) = kPuzzle[i] == '.' ? "0" : std::string(1, kPuzzle[i]);
    e.ShowStep(0);
    e.BitBtn5Click();
}

void BM_NextStepFromStepZero(benchmark::State& state) {
    NullScreen screen;
    Engine engine(screen);
    Confirm(engine);
    for (auto _ : state) {
        engine.CurStep = 0;
        engine.ShowStep(0);
        engine.PrevOpenCount = -1;
        engine.Finished = false;
        engine.Bb2MouseDown(MouseButton::Left);
        benchmark::DoNotOptimize(engine.CurStep);
    }
}
BENCHMARK(BM_NextStepFromStepZero);

void BM_WholeSolve(benchmark::State& state) {
    NullScreen screen;
    Engine engine(screen);
    Confirm(engine);
    for (auto _ : state) {
        engine.BitBtn6Click();
        while (!engine.Finished) engine.Bb2MouseDown(MouseButton::Left);
        benchmark::DoNotOptimize(engine.CurStep);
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
