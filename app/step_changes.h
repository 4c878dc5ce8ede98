// A logical step as the engine records it: the cell changes that one
// recorded step makes of it.  「ヒントを適用」 records the hint's step so,
// and 「ここまで進める」 of the 「解答手順」 window each step of the path up
// to the row chosen, one recorded step each, so that 「戻」 takes them back
// one at a time and a step file keeps them as any other steps.
#pragma once

#include <vector>

#include "analysis/analysis.h"
#include "engine/engine.h"

namespace masume {

// The changes that record `step`, found for the position `shown` (the
// analysis's reading of the step on show): placements as solved digits,
// each of whose digit also leaves the lists of the cell's peers, as the next
// 「進」 would strike it; removals shorten the cell's list as the analysis
// saw it.
std::vector<CellChange> ChangesOf(const analysis::Step& step, const Engine& engine, const analysis::Position& shown);

}  // namespace masume
