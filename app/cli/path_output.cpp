// The page of --path: the path built from the run's own solve of the first
// puzzle (so its rows are that puzzle's "trace"), each row's marks made
// from its step, and the page written with checked calls.  QColor needs no
// application object, so unlike the booklet the page is made without one.
#include "app/cli/path_output.h"

#include "app/cli/output.h"
#include "app/hint_marks.h"
#include "app/path_page.h"

namespace masume::cli {
std::string WritePathPageFile(const std::string& file, const analysis::SolutionPath& path, bool xMode,
                              words::Language language) {
    PathPage page;
    page.givens = path.start.digits;
    page.xMode = xMode;
    page.path = path;
    const std::string html =
        PathPageHtml(page, language,
                     [](const analysis::Step& step, const analysis::Position& shown) { return MarksOf(step, shown); });
    if (const int failure = WriteOutputFile(file, html); failure != 0) return file + ": " + ErrorText(failure);
    return {};
}

}  // namespace masume::cli
