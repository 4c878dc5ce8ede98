// Kraken fish (kraken_fish.cpp): a finned row or column fish whose fins are
// each tied to the target by a chain.  It walks the chains' graph, so it
// takes the table's SharedWork.
#pragma once

#include <optional>

#include "analysis/technique_table.h"

namespace masume::analysis {

std::optional<Step> FindKrakenFish(const Grid& g, SharedWork& work);

}  // namespace masume::analysis
