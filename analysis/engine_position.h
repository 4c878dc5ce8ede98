// What the analysis reads from the engine: the step on show and the givens.
//
// The step on show gives its digits as shown and its candidate lists as
// shown, hand-struck candidates included; an open cell without a list gets
// its candidates by elimination (Normalised).  The givens are step 0's
// digits once a puzzle is confirmed or read from a file; before
// 「初期化」, when step 0 is still empty, they are the digits placed so far.
#pragma once

#include "analysis/analysis.h"
#include "engine/engine.h"

namespace masume::analysis {

Position PositionOnShow(const Engine& engine);
Digits Givens(const Engine& engine);

}  // namespace masume::analysis
