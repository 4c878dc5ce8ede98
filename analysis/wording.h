// How steps name cells, units and digits in their Japanese sentences:
// cells as 「3行5列」 (row first), units as 「3行」「5列」「ブロック4」 and the
// two diagonals by their direction.
#pragma once

#include <string>
#include <vector>

#include "analysis/cellset.h"

namespace masume::analysis {

std::string CellName(int cell);                       // 「3行5列」
std::string UnitName(int unit);                       // 「3行」「ブロック4」「右下がりの対角線」
std::string CellList(const std::vector<int>& cells);  // 「1行1列・1行5列」
std::string CellList(const CellSet& cells);
std::string DigitList(unsigned mask);  // 「2・7」
std::string Digit(int d);              // 「7」

}  // namespace masume::analysis
