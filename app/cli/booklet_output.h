// masume-analyze's --booklet: the puzzles of the run as a PDF booklet.  Only
// a build with Qt has it (the booklet is drawn by the board view's library);
// main() says so when it is missing.
#pragma once

#include <string>
#include <vector>

#include "app/cli/analyze_json.h"

namespace masume::cli {

// Empty on success, else what went wrong.  With `seRating` each heading
// names the puzzle's estimate on Sudoku Explainer's scale.
std::string WriteBookletFile(const std::string& path, const std::vector<PuzzleOut>& puzzles, bool xMode, int perPage,
                             bool solutions, bool seRating = false);

}  // namespace masume::cli
