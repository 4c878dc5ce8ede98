#include "app/generate_commands.h"

#include <QPrinter>
#include <QRandomGenerator>
#include <vector>

#include "analysis/generate.h"
#include "analysis/rating.h"
#include "app/analysis_runner.h"
#include "app/dialogs.h"
#include "app/file_commands.h"
#include "engine/engine.h"
#include "view/booklet.h"
#include "words/words.h"

namespace masume {

namespace {

// A new seed, short enough to read off a memo or a heading and type again.
std::uint64_t NewSeed() { return QRandomGenerator::global()->bounded(1, 1000000); }

analysis::LevelRequest LevelRequestOf(const PuzzleRequest& r, std::uint64_t seed) {
    return analysis::LevelRequest{r.xMode, r.level, r.symmetry, seed};
}

QString LevelNames(int level) { return QString::fromStdString(words::LevelLabel(level, words::Language::Japanese)); }

}  // namespace

void GenerateCommands::NewPuzzle() {
    lastPuzzle_.xMode = context_.engine().XMode();
    const std::optional<PuzzleRequest> asked = context_.dialogs().AskNewPuzzle(lastPuzzle_);
    if (!asked) return;
    lastPuzzle_ = *asked;
    const PuzzleRequest r = *asked;
    const std::uint64_t seed = r.seed.value_or(NewSeed());
    runner_.Start(QStringLiteral("問題を作っています…"), [this, r, seed](std::stop_token stop) {
        const auto made = analysis::GenerateAtLevel(LevelRequestOf(r, seed), stop, [this](int attempts) {
            runner_.Report(QStringLiteral("問題を作っています…（%1 回目）").arg(attempts + 1));
        });
        return [this, r, seed, made] {
            if (!made) return;
            context_.Run([&] {
                StepTexts texts;
                for (int cell = 0; cell < kCellCount; ++cell) texts[cell] = std::to_string(made->puzzle[cell]);
                context_.engine().TakeProblem(texts, r.xMode);  // clears the file name and the memo
                context_.setMemo(QStringLiteral("%1 #%2")
                                     .arg(QString::fromStdString(words::LevelName(r.level, words::Language::Japanese)))
                                     .arg(seed));
                files_.ForgetFileNames();
            });
        };
    });
}

void GenerateCommands::PrintBooklet() {
    lastBooklet_.puzzles.xMode = context_.engine().XMode();
    const std::optional<BookletRequest> asked = context_.dialogs().AskBooklet(lastBooklet_);
    if (!asked) return;
    lastBooklet_ = *asked;
    const BookletRequest r = *asked;
    const std::uint64_t first = r.puzzles.seed.value_or(NewSeed());
    runner_.Start(QStringLiteral("問題集を作っています…"), [this, r, first](std::stop_token stop) {
        std::vector<BookletPuzzle> booklet;
        for (int i = 0; i < r.count && !stop.stop_requested(); ++i) {
            runner_.Report(QStringLiteral("問題集を作っています…（%1 / %2）").arg(i + 1).arg(r.count));
            // Puzzle i of a booklet is the puzzle of seed first + i, so any
            // one of them can be made again alone.
            const std::uint64_t seed = first + static_cast<std::uint64_t>(i);
            const auto made = analysis::GenerateAtLevel(LevelRequestOf(r.puzzles, seed), stop);
            if (!made) break;
            booklet.push_back(
                BookletPuzzle{i + 1, made->puzzle, made->solution, r.puzzles.xMode, LevelNames(r.puzzles.level), seed});
        }
        return [this, r, booklet] {
            if (static_cast<int>(booklet.size()) != r.count) return;
            QPrinter printer(QPrinter::HighResolution);
            printer.setDocName(
                QStringLiteral("問題集 %1")
                    .arg(QString::fromStdString(words::LevelName(r.puzzles.level, words::Language::Japanese))));
            if (!context_.dialogs().SetUpPrinter(printer)) return;
            if (PaintBooklet(printer, booklet, BookletOptions{r.perPage, r.solutions}) == 0)
                context_.dialogs().Message(QStringLiteral("印刷を始められません。"));
        };
    });
}

}  // namespace masume
