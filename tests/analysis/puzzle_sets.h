// Test helpers: the committed puzzle sets under data/, and positions
// written as 81 tokens in reading order ("5" a placed digit, ".247" an open
// cell with candidates 2, 4 and 7).
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis.h"

namespace masume::analysis::testing {

// Lines of data/<name> that are not comments, as digit arrays.
std::vector<Digits> LoadPuzzles(const std::string& name);
std::vector<std::string> LoadLines(const std::string& name);

Position ParsePosition(const std::string& tokens, bool xMode);
Digits FromRows(const std::string& line);  // 81 characters, reading order

// True when every row, column, box (and diagonal in X mode) holds 1 to 9.
bool IsValidSolution(const Digits& d, bool xMode);

// Debug and sanitizer builds take every `n`th puzzle of the big sets.
int SetStride();

}  // namespace masume::analysis::testing
