// How steps list cells and digits in their Japanese sentences; a cell and
// a unit are named as everywhere in the program (engine/cell_names.h).
#pragma once

#include <string>
#include <vector>

#include "analysis/cellset.h"
#include "engine/cell_names.h"

namespace masume::analysis {

std::string CellList(const std::vector<int>& cells);  // 「1行1列・1行5列」
std::string CellList(const CellSet& cells);
std::string DigitList(unsigned mask);  // 「2・7」
std::string Digit(int d);              // 「7」

}  // namespace masume::analysis
