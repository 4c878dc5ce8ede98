// masume-analyze's --path: the first puzzle's solution path as a web page
// (app/path_page.h).  Only a build with Qt has it (the page takes its
// colours from the board view's library); main() says so when it is
// missing.
#pragma once

#include <string>

#include "analysis/solution_path.h"
#include "words/words.h"

namespace masume::cli {

// The page of `path`, the solve from the givens' position (its start), as
// the file `file`, written whole or not at all (output.h).  Empty on
// success, else "FILE: reason".
std::string WritePathPageFile(const std::string& file, const analysis::SolutionPath& path, bool xMode,
                              words::Language language);

}  // namespace masume::cli
