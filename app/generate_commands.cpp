#include "app/generate_commands.h"

#include <QPrinter>
#include <QRandomGenerator>
#include <vector>

#include "analysis/generate.h"
#include "analysis/practice.h"
#include "analysis/rating.h"
#include "analysis/se_rating.h"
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

// The puzzle of a request and a seed: of the level asked for, or one to
// practise the technique asked for.
std::optional<analysis::LevelPuzzle> Make(const PuzzleRequest& r, std::uint64_t seed, std::stop_token stop,
                                          const std::function<void(int attempts)>& progress = {}) {
    if (r.technique)
        return analysis::GeneratePractice(analysis::PracticeRequest{*r.technique, r.xMode, r.symmetry, seed}, stop,
                                          progress);
    return analysis::GenerateAtLevel(analysis::LevelRequest{r.xMode, r.level, r.symmetry, seed}, stop, progress);
}

// What a puzzle of the request is called in its memo and a booklet's
// headings: its level, or the technique it practises.
QString KindOf(const PuzzleRequest& r) {
    if (r.technique) return GenerateCommands::tr("練習：%1").arg(TechniqueTitle(*r.technique));
    return LevelName(r.level);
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
            const auto made = Make(r, seed, stop, [&report](int attempts) {
                report(tr("問題を作っています…（%1 回目）").arg(attempts + 1));
            });
            return [this, r, seed, made] {
                if (!made) return;
                context_.Run([&] {
                    StepTexts texts;
                    for (int cell = 0; cell < kCellCount; ++cell) texts[cell] = std::to_string(made->puzzle[cell]);
                    context_.engine().TakeProblem(texts, r.xMode);  // clears the file name and the memo
                    context_.setMemo(QStringLiteral("%1 #%2").arg(KindOf(r)).arg(seed));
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
    const QString label = r.puzzles.technique ? KindOf(r.puzzles) : LevelLabel(r.puzzles.level);
    runner_.StartReporting(tr("問題集を作っています…"), [this, r, first, label](std::stop_token stop,
                                                                                const AnalysisRunner::Report& report) {
        std::vector<BookletPuzzle> booklet;
        for (int i = 0; i < r.count && !stop.stop_requested(); ++i) {
            report(tr("問題集を作っています…（%1 / %2）").arg(i + 1).arg(r.count));
            // Puzzle i of a booklet is the puzzle of seed first + i, so any
            // one of them can be made again alone.
            const std::uint64_t seed = first + static_cast<std::uint64_t>(i);
            const auto made = Make(r.puzzles, seed, stop);
            if (!made) break;
            QString heading = label;
            if (r.seRating) {
                // The made puzzle's rating stops at its level's techniques;
                // the estimate needs the whole solve.
                const analysis::Rating whole = analysis::RatePuzzle(made->puzzle, r.puzzles.xMode, stop);
                if (whole.stopped) break;
                heading = LabelWithSeRating(label, QString::fromStdString(analysis::SeRatingText(whole.seRating)));
            }
            booklet.push_back(BookletPuzzle{i + 1, made->puzzle, made->solution, r.puzzles.xMode, heading, seed});
        }
        return [this, r, booklet] {
            if (static_cast<int>(booklet.size()) != r.count) return;
            QPrinter printer(QPrinter::HighResolution);
            printer.setDocName(tr("問題集 %1").arg(KindOf(r.puzzles)));
            if (!context_.dialogs().SetUpPrinter(printer)) return;
            if (PaintBooklet(printer, booklet, BookletOptions{r.perPage, r.solutions}) == 0)
                context_.dialogs().Message(tr("印刷を始められません。"));
        };
    });
}

}  // namespace masume
