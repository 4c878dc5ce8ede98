// The booklet of masume-analyze: the run's puzzles handed to the view's
// booklet renderer.  Qt needs an application object for its fonts; the
// offscreen platform serves, so the program runs without a display.  The
// PDF is made in memory and written with checked calls (output.h), so a
// full disk is reported, not left as a broken file; Qt's own chatter
// (warnings about the environment) is kept off standard error, which
// carries only the program's messages.
#include "app/cli/booklet_output.h"

#include <QGuiApplication>
#include <cstdlib>
#include <string_view>

#include "analysis/rating.h"
#include "analysis/se_rating.h"
#include "app/cli/output.h"
#include "view/booklet.h"
#include "words/words.h"

namespace masume::cli {
namespace {

QtMessageHandler qtHandler = nullptr;

// Debug, info and warning messages are dropped; what would end the program
// still goes to Qt's handler.
void QuietQt(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
    if (qtHandler) qtHandler(type, context, message);
}

}  // namespace

std::string WriteBookletFile(const std::string& path, const std::vector<PuzzleOut>& puzzles, bool xMode, int perPage,
                             bool solutions, bool seRating) {
    if (puzzles.empty()) return "no puzzle to put in the booklet";
    qtHandler = qInstallMessageHandler(QuietQt);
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
        if (seRating)
            b.levelName = LabelWithSeRating(b.levelName, QString::fromStdString(analysis::SeRatingText(p.seRating)));
        b.seed = p.seed;
        booklet.push_back(b);
    }
    BookletOptions options;
    options.perPage = perPage;
    options.solutions = solutions;
    const QByteArray pdf = BookletPdf(booklet, options);
    if (pdf.isEmpty()) return "the PDF could not be drawn";
    if (const int failure = WriteOutputFile(path, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
        failure != 0)
        return path + ": " + ErrorText(failure);
    return {};
}

}  // namespace masume::cli
