// Speed of the engine alone: one computed step, and a whole solve, with a
// screen that draws nothing.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/engine.h"
#include "tests/engine/puzzles.h"
#include "engine/null_screen.h"

namespace {

using namespace masume;

void Confirm(Engine& e) { testing::Confirm(e, testing::kEasy); }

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
