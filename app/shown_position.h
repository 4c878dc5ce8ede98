// What the analysis and the copy commands read from the engine: the step on
// show and the givens.
//
// The step on show gives its digits and its candidate lists as shown,
// hand-struck candidates included; an open cell without a list gets its
// candidates by elimination.  The givens are step 0's digits once a puzzle
// is confirmed or read from a file; before 「初期化」, when step 0 is still
// empty, they are the digits placed so far.
#pragma once

#include "analysis/analysis.h"
#include "engine/engine.h"

namespace masume {

// The digits of the step on show.
Digits DigitsOnShow(const Engine& engine);
// The candidate lists of the step on show as they are drawn, and
// elimination's candidates where an open cell has none (0 for a digit).
Candidates CandidatesOnShow(const Engine& engine);
// The step on show as the analysis reads it (normalised).
analysis::Position PositionOnShow(const Engine& engine);
Digits Givens(const Engine& engine);

// What an analysis job reads: the step on show (its number, the position as
// the analysis reads it) and the givens.  A result is used only while the
// step on show is still the one it was computed for.
struct AnalysisInput {
    int step = 0;
    Digits givens{};
    analysis::Position shown;
    friend bool operator==(const AnalysisInput&, const AnalysisInput&) = default;
};
AnalysisInput InputOnShow(const Engine& engine);

}  // namespace masume
