// The booklet of masume-analyze: the run's puzzles handed to the view's
// booklet renderer.  Qt needs an application object for its fonts; the
// offscreen platform serves, so the program runs without a display.
#include "app/cli/booklet_output.h"

#include <QGuiApplication>
#include <cstdlib>

#include "analysis/rating.h"
#include "view/booklet.h"
#include "words/words.h"

namespace masume::cli {

std::string WriteBookletFile(const std::string& path, const std::vector<PuzzleOut>& puzzles, bool xMode, int perPage,
                             bool solutions) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "masume-analyze";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);
    std::vector<BookletPuzzle> booklet;
    for (const PuzzleOut& p : puzzles) {
        BookletPuzzle b;
        b.number = static_cast<int>(booklet.size()) + 1;
        b.puzzle = p.puzzle;
        b.solution = p.solution;
        b.xMode = xMode;
        b.levelName = QString::fromStdString(words::LevelLabel(p.level, words::Language::Japanese));
        b.seed = p.seed;
        booklet.push_back(b);
    }
    BookletOptions options;
    options.perPage = perPage;
    options.solutions = solutions;
    return WriteBookletPdf(QString::fromStdString(path), booklet, options).toStdString();
}

}  // namespace masume::cli
