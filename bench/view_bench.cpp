// Speed of the board drawing on the surface: the full redraw of a step in
// the middle of a solution, and one candidate cell.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "engine/engine.h"
#include "tests/engine/puzzles.h"
#include "view/board_screen.h"

namespace {

using namespace masume;

struct Board {
    BoardView view{Layout::ForScreenHeight(768), 522, 560};
    SurfaceScreen screen{view};
    Engine engine{screen};
    Board() {
        testing::Confirm(engine, testing::kEasy);
        engine.Step();  // step 1: lists in every open cell
    }
};

void BM_ShowStepFullRedraw(benchmark::State& state) {
    Board b;
    for (auto _ : state) b.engine.ShowStep(b.engine.CurStep());
}
BENCHMARK(BM_ShowStepFullRedraw)->Unit(benchmark::kMicrosecond);

void BM_DrawCands(benchmark::State& state) {
    Board b;
    for (auto _ : state) b.view.DrawCands(5, 5, "123456789", CandKind::List);
}
BENCHMARK(BM_DrawCands)->Unit(benchmark::kMicrosecond);

void BM_FirstStepDrawn(benchmark::State& state) {
    Board b;
    for (auto _ : state) {
        state.PauseTiming();
        b.engine.First();  // back to step 0
        state.ResumeTiming();
        b.engine.Step();
    }
}
BENCHMARK(BM_FirstStepDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
