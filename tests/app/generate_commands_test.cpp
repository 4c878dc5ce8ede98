// Puzzles made to order through the window: 「新しい問題」 takes in a puzzle
// of the level, mode, symmetry and seed asked for; 「問題集を印刷」 prints a
// booklet of them; 「難易度」 tells a puzzle's level.  And the dialogs that
// ask for them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/generate.h"
#include "analysis/rating.h"
#include "app/analysis_commands.h"
#include "app/analysis_runner.h"
#include "app/difficulty_window.h"
#include "app/puzzle_dialogs.h"
#include "words/words.h"
#include "app/shown_position.h"
#include "tests/app/window_fixture.h"

namespace masume {
namespace {

class GenerateCommandsTest : public testing::WindowTest {
protected:
    void Trigger(QAction* action) {
        action->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 60000));
    }
};

TEST_F(GenerateCommandsTest, NewPuzzleIsOfTheLevelAskedForAndReadyToStep) {
    EXPECT_EQ(w.newPuzzleAction->text(), "新しい問題(&N)…");
    EXPECT_EQ(w.newPuzzleAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    w.fileNameField->setText("old.mzd");
    dialogs.newPuzzleAnswer = PuzzleRequest{false, 2, analysis::Symmetry::Rotate180, 12345};
    Trigger(w.newPuzzleAction);

    const Engine& e = window.engine();
    EXPECT_EQ(e.CurStep(), 0);
    EXPECT_EQ(e.LastStep(), 0);
    EXPECT_TRUE(w.stepButton->isEnabled()) << "ready to step";
    EXPECT_EQ(w.memoField->text(), "初級 #12345");
    EXPECT_EQ(w.fileNameField->text(), "");
    const Digits givens = Givens(e);
    EXPECT_EQ(analysis::RatePuzzle(givens, false).level, 2);
    for (int cell = 0; cell < kCellCount; ++cell)
        EXPECT_EQ(givens[cell] != 0, givens[analysis::SymmetricPartner(cell, analysis::Symmetry::Rotate180)] != 0);

    // The same choices make the same puzzle.
    Click(w.clearButton);
    dialogs.newPuzzleAnswer = PuzzleRequest{false, 2, analysis::Symmetry::Rotate180, 12345};
    Trigger(w.newPuzzleAction);
    EXPECT_EQ(Givens(e), givens);
}

// Closing the window while a booklet is being made: the generation is
// stopped and its thread ended before the commands it reports through go.
TEST(GenerateCommandsClosingTest, ClosingTheWindowDuringGenerationEndsTheJobFirst) {
    testing::FakeDialogs dialogs;
    auto window = std::make_unique<MainWindow>(dialogs, 768);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !testing::Widgets(*window).refreshTimer->isActive(); }, 2000));
    dialogs.bookletAnswer = BookletRequest{PuzzleRequest{false, 6, analysis::Symmetry::Rotate180, 1}, 100, 4, false};
    testing::Widgets(*window).bookletAction->trigger();
    ASSERT_TRUE(window->analysisRunner().busy());
    QTest::qWait(100);  // well into the puzzles, reporting each
    window.reset();
    SUCCEED();
}

TEST_F(GenerateCommandsTest, DialogIsPresetToTheWindowsModeAndCancelChangesNothing) {
    TakeProblem(testing::kEasy);
    w.xMode->click();
    w.newPuzzleAction->trigger();  // answered with a cancel
    EXPECT_TRUE(dialogs.puzzlePreset.xMode);
    EXPECT_EQ(dialogs.puzzlePreset.symmetry, analysis::Symmetry::Rotate180) << "the usual one at first";
    EXPECT_FALSE(window.analysisRunner().busy());
    EXPECT_EQ(testing::Digits(window.engine()), std::string(testing::kEasy));

    dialogs.newPuzzleAnswer = PuzzleRequest{true, 1, analysis::Symmetry::Mirror, 7};
    Trigger(w.newPuzzleAction);
    EXPECT_TRUE(window.engine().XMode());
    EXPECT_EQ(analysis::RatePuzzle(Givens(window.engine()), true).level, 1);
    w.newPuzzleAction->trigger();
    EXPECT_EQ(dialogs.puzzlePreset.symmetry, analysis::Symmetry::Mirror) << "the last choices come back";
    EXPECT_EQ(dialogs.puzzlePreset.level, 1);
    EXPECT_FALSE(dialogs.puzzlePreset.seed) << "but not the seed: Enter would make the same puzzle again";
    EXPECT_TRUE(w.memoField->text().endsWith("#7")) << "the memo keeps it";
}

TEST_F(GenerateCommandsTest, BookletIsPrintedAsPagesOfTextAndLines) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("booklet.pdf");
    dialogs.printTo = pdf;
    dialogs.bookletAnswer = BookletRequest{PuzzleRequest{false, 1, analysis::Symmetry::Rotate180, 7}, 3, 2, true};
    EXPECT_EQ(w.bookletAction->text(), "問題集を印刷(&B)…");
    Trigger(w.bookletAction);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3)
        << "two pages of two puzzles, one of solutions";
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
}

TEST_F(GenerateCommandsTest, DifficultyShowsTheLevelScoreAndTechniques) {
    // A qqwing expert puzzle that plain elimination stalls on.
    const char* expert = "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";
    Confirm(expert);
    EXPECT_EQ(w.difficultyAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    Trigger(w.difficultyAction);
    DifficultyWindow* shown = window.analysis().difficultyWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    const analysis::Rating expected = analysis::RatePuzzle(Givens(window.engine()), false);
    EXPECT_TRUE(shown->level()->text().startsWith(
        QString::fromStdString(words::LevelName(expected.level, words::Language::Japanese))))
        << shown->level()->text().toStdString();
    EXPECT_TRUE(shown->details()->text().contains(QString::number(expected.score)));
    int steps = 0;
    for (int row = 0; row < shown->techniques()->rowCount(); ++row)
        steps += shown->techniques()->item(row, 1)->text().toInt();
    EXPECT_EQ(steps, expected.steps);
}

TEST(PuzzleDialogs, AnswerWhatIsChosen) {
    const PuzzleRequest preset{true, 5, analysis::Symmetry::Diagonal, 99};
    NewPuzzleDialog d(preset);
    PuzzleRequest r = d.request();
    EXPECT_TRUE(r.xMode);
    EXPECT_EQ(r.level, 5);
    EXPECT_EQ(r.symmetry, analysis::Symmetry::Diagonal);
    EXPECT_EQ(r.seed, 99u);
    d.choices->level->setCurrentIndex(0);
    d.choices->basicMode->setChecked(true);
    d.choices->seed->clear();
    r = d.request();
    EXPECT_EQ(r.level, 1);
    EXPECT_FALSE(r.xMode);
    EXPECT_FALSE(r.seed) << "no seed: a new one is drawn";
    EXPECT_EQ(d.choices->level->count(), 6);

    BookletDialog b(BookletRequest{preset, 12, 6, true});
    EXPECT_EQ(b.request().count, 12);
    EXPECT_EQ(b.request().perPage, 6);
    EXPECT_TRUE(b.request().solutions);
    b.count->setValue(500);
    EXPECT_EQ(b.request().count, 100) << "at most 100";
    EXPECT_EQ(b.perPage->count(), 4) << "1, 2, 4 or 6 a page";
}

}  // namespace
}  // namespace masume
