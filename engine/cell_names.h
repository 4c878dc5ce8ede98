// How the program names cells and units to the user, in Japanese: a cell by
// its row and column, row first as one reads a grid (「3行5列」), a unit as
// 「3行」「5列」「ブロック4」, and the diagonals of X mode by their direction.
// Hints, refusals of pasted puzzles and the board's tooltips all say it so.
#pragma once

#include <string>

namespace masume {

std::string CellName(int cell);  // 「3行5列」
std::string UnitName(int unit);  // 「3行」「5列」「ブロック4」「右下がりの対角線」「右上がりの対角線」

}  // namespace masume
