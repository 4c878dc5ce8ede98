// How a long net is laid out, the same in every language: the short text
// gives the first and last facts of a long run with an ellipsis between,
// names at most three parents of a fact, and leaves out the inner nets of
// a nested one; the full text gives everything.
#pragma once

#include <vector>

#include "analysis/step_reason.h"

namespace masume::words {

enum class Form { Short, Full };

// The facts of a run as shown: nullptr stands for the ellipsis that takes
// the place of the middle of a long run in the short form.
std::vector<const analysis::reason::Fact*> ShownFacts(const std::vector<analysis::reason::Fact>& facts, Form form);

// The parents of a fact as shown; `more` when the short form leaves some out.
struct ShownParents {
    std::vector<analysis::reason::FactRef> parents;
    bool more = false;
};
ShownParents ShownParentsOf(const analysis::reason::Fact& fact, Form form);

// Whether a nested fact names the inner net that refutes it.
inline bool ShowsInnerNets(Form form) { return form == Form::Full; }

// Whether the short form leaves anything out of the step's reason.
bool Shortened(const analysis::StepReason& reason);

}  // namespace masume::words
