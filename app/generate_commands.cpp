#include "app/generate_commands.h"

#include <QPrinter>
#include <QRandomGenerator>
#include <vector>

#include "analysis/generate.h"
#include "analysis/rating.h"
#include "app/analysis_runner.h"
#include "app/dialogs.h"
#include "app/file_commands.h"
#include "app/translation.h"
#include "engine/engine.h"
#include "view/booklet.h"

namespace masume {

namespace {

// A new seed, short enough to read off a memo or a heading and type again.
std::uint64_t NewSeed() { return QRandomGenerator::global()->bounded(1, 1000000); }

analysis::LevelRequest LevelRequestOf(const PuzzleRequest& r, std::uint64_t seed) {
    return analysis::LevelRequest{r.xMode, r.level, r.symmetry, seed};
}

}  // namespace

void GenerateCommands::NewPuzzle() {
    lastPuzzle_.xMode = context_.engine().XMode();
    // The last choices come back, but not the seed: Enter would make the
    // same puzzle again.  The memo keeps a puzzle's seed.
    lastPuzzle_.seed.reset();
    const std::optional<PuzzleRequest> asked = context_.dialogs().AskNewPuzzle(lastPuzzle_);
    if (!asked) return;
    lastPuzzle_ = *asked;
    const PuzzleRequest r = *asked;
    const std::uint64_t seed = r.seed.value_or(NewSeed());
    runner_.StartReporting(
        tr("問題を作っています…"), [this, r, seed](std::stop_token stop, const AnalysisRunner::Report& report) {
            const auto made = analysis::GenerateAtLevel(LevelRequestOf(r, seed), stop, [&report](int attempts) {
                report(tr("問題を作っています…（%1 回目）").arg(attempts + 1));
            });
            return [this, r, seed, made] {
                if (!made) return;
                context_.Run([&] {
                    StepTexts texts;
                    for (int cell = 0; cell < kCellCount; ++cell) texts[cell] = std::to_string(made->puzzle[cell]);
                    context_.engine().TakeProblem(texts, r.xMode);  // clears the file name and the memo
                    context_.setMemo(QStringLiteral("%1 #%2").arg(LevelName(r.level)).arg(seed));
                    files_.ForgetFileNames();
                });
            };
        });
}

void GenerateCommands::PrintBooklet() {
    lastBooklet_.puzzles.xMode = context_.engine().XMode();
    lastBooklet_.puzzles.seed.reset();
    const std::optional<BookletRequest> asked = context_.dialogs().AskBooklet(lastBooklet_);
    if (!asked) return;
    lastBooklet_ = *asked;
    const BookletRequest r = *asked;
    const std::uint64_t first = r.puzzles.seed.value_or(NewSeed());
    const QString label = LevelLabel(r.puzzles.level);
    runner_.StartReporting(tr("問題集を作っています…"), [this, r, first, label](std::stop_token stop,
                                                                                const AnalysisRunner::Report& report) {
        std::vector<BookletPuzzle> booklet;
        for (int i = 0; i < r.count && !stop.stop_requested(); ++i) {
            report(tr("問題集を作っています…（%1 / %2）").arg(i + 1).arg(r.count));
            // Puzzle i of a booklet is the puzzle of seed first + i, so any
            // one of them can be made again alone.
            const std::uint64_t seed = first + static_cast<std::uint64_t>(i);
            const auto made = analysis::GenerateAtLevel(LevelRequestOf(r.puzzles, seed), stop);
            if (!made) break;
            booklet.push_back(BookletPuzzle{i + 1, made->puzzle, made->solution, r.puzzles.xMode, label, seed});
        }
        return [this, r, booklet] {
            if (static_cast<int>(booklet.size()) != r.count) return;
            QPrinter printer(QPrinter::HighResolution);
            printer.setDocName(tr("問題集 %1").arg(LevelName(r.puzzles.level)));
            if (!context_.dialogs().SetUpPrinter(printer)) return;
            if (PaintBooklet(printer, booklet, BookletOptions{r.perPage, r.solutions}) == 0)
                context_.dialogs().Message(tr("印刷を始められません。"));
        };
    });
}

}  // namespace masume
