// Puzzles made to order through the window: 「新しい問題」 takes in a puzzle
// of the level, mode, symmetry and seed asked for; 「問題集を印刷」 prints a
// booklet of them; 「難易度」 tells a puzzle's level.  And the dialogs that
// ask for them.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/generate.h"
#include "analysis/practice.h"
#include "analysis/rating.h"
#include "analysis/se_rating.h"
#include "app/analysis_commands.h"
#include "app/analysis_runner.h"
#include "app/difficulty_window.h"
#include "app/puzzle_dialogs.h"
#include "words/words.h"
#include "app/shown_position.h"
#include "app/translation.h"
#include "tests/app/window_fixture.h"

namespace masume {
namespace {

// Each window test queues an answer in the fake dialogs, fires a menu action, lets the background
// run finish and then reads the result from the engine, a window or a written file. The answer has
// to be in place before the action fires, because the dialog is answered while the action runs.
// Expected levels and scores come from calling the rating code directly on the givens shown, so
// the window is checked against the analysis and not against fixed numbers. The last test needs no
// main window: it builds the dialogs from a preset and reads their requests back.
class GenerateCommandsTest : public testing::WindowTest {
protected:
    // Waits up to 60 seconds for the runner. A timeout fails the test but returns from this helper
    // alone, so the caller's remaining lines still run.
    void Trigger(QAction* action) {
        action->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 60000));
    }
};

TEST_F(GenerateCommandsTest, NewPuzzleIsOfTheLevelAskedForAndReadyToStep) {
    EXPECT_EQ(w.newPuzzleAction->text(), "新しい問題(&N)…");
    EXPECT_EQ(w.newPuzzleAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    w.fileNameField->setText("old.mzd");
    dialogs.newPuzzleAnswer = PuzzleRequest{false, 2, analysis::Symmetry::Rotate180, 12345, std::nullopt};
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
    dialogs.newPuzzleAnswer = PuzzleRequest{false, 2, analysis::Symmetry::Rotate180, 12345, std::nullopt};
    Trigger(w.newPuzzleAction);
    EXPECT_EQ(Givens(e), givens);
}

// Closing the window while a booklet is being made: the generation is
// stopped and its thread ended before the commands it reports through go.
TEST(GenerateCommandsClosingTest, ClosingTheWindowDuringGenerationEndsTheJobFirst) {
    testing::FakeDialogs dialogs;
    auto window = std::make_unique<MainWindow>(dialogs, 768);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !testing::Widgets(*window).refreshTimer->isActive(); }, 2000));
    dialogs.bookletAnswer =
        BookletRequest{PuzzleRequest{false, 6, analysis::Symmetry::Rotate180, 1, std::nullopt}, 100, 4, false};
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

    dialogs.newPuzzleAnswer = PuzzleRequest{true, 1, analysis::Symmetry::Mirror, 7, std::nullopt};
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
    dialogs.bookletAnswer =
        BookletRequest{PuzzleRequest{false, 1, analysis::Symmetry::Rotate180, 7, std::nullopt}, 3, 2, true};
    EXPECT_EQ(w.bookletAction->text(), "問題集を印刷(&B)…");
    Trigger(w.bookletAction);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3)
        << "two pages of two puzzles, one of solutions";
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
}

// 「見出しに SE 評価を入れる」: each puzzle's heading names its estimate on
// Sudoku Explainer's scale, as its whole solve gives it (read back from the
// PDF by poppler's pdftotext); without it no heading has one.
TEST_F(GenerateCommandsTest, BookletHeadingsNameTheSeRatingOnlyWhenAsked) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    const PuzzleRequest puzzles{false, 3, analysis::Symmetry::Rotate180, 21, std::nullopt};
    QStringList expected;
    for (std::uint64_t seed : {21, 22}) {
        const auto made =
            analysis::GenerateAtLevel(analysis::LevelRequest{false, 3, analysis::Symmetry::Rotate180, seed});
        ASSERT_TRUE(made);
        expected << "SE " + QString::fromStdString(
                                analysis::SeRatingText(analysis::RatePuzzle(made->puzzle, false).seRating));
    }
    for (bool asked : {false, true}) {
        QTemporaryDir dir;
        dialogs.printTo = dir.filePath("booklet.pdf");
        BookletRequest r{puzzles, 2, 2, false};
        r.seRating = asked;
        dialogs.bookletAnswer = r;
        Trigger(w.bookletAction);
        const QString text = dir.filePath("booklet.txt");
        ASSERT_EQ(std::system(("pdftotext '" + dialogs.printTo + "' '" + text + "'").toLocal8Bit().constData()), 0);
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString pages = QString::fromUtf8(file.readAll());
        EXPECT_EQ(pages.count(QStringLiteral("SE ")), asked ? 2 : 0) << pages.toStdString();
        if (asked) {
            for (const QString& heading : expected) EXPECT_TRUE(pages.contains(heading)) << heading.toStdString();
        }
        EXPECT_TRUE(pages.contains(QStringLiteral("No. 2"))) << "both headings there";
    }
    Trigger(w.bookletAction);  // and put aside
    EXPECT_TRUE(dialogs.bookletPreset.seRating) << "the last choice comes back";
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
    // The estimate on Sudoku Explainer's scale, on the line after the score.
    EXPECT_TRUE(
        shown->details()->text().contains(QStringLiteral("点数：%1（%2 手）\nSE 評価（推定）：%3\n")
                                              .arg(expected.score)
                                              .arg(expected.steps)
                                              .arg(QString::fromStdString(analysis::SeRatingText(expected.seRating)))))
        << shown->details()->text().toStdString();
    EXPECT_GE(expected.seRating, 1.0);
    int steps = 0;
    for (int row = 0; row < shown->techniques()->rowCount(); ++row)
        steps += shown->techniques()->item(row, 1)->text().toInt();
    EXPECT_EQ(steps, expected.steps);
}

TEST(PuzzleDialogs, AnswerWhatIsChosen) {
    const PuzzleRequest preset{true, 5, analysis::Symmetry::Diagonal, 99, std::nullopt};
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
    EXPECT_EQ(b.seRating->text(), "見出しに SE 評価を入れる(&R)");
    EXPECT_FALSE(b.request().seRating) << "headings as they were unless asked";
    b.seRating->setChecked(true);
    EXPECT_TRUE(b.request().seRating);
    EXPECT_TRUE(BookletDialog(b.request()).seRating->isChecked());
}

// 「練習する手筋」: the list offers the techniques that can be made in the
// mode chosen, follows a change of mode, and takes the level's place.
TEST(PuzzleDialogs, PracticeOffersTheTechniquesOfTheModeInPlaceOfTheLevel) {
    NewPuzzleDialog d(PuzzleRequest{});
    QComboBox* t = d.choices->technique;
    auto listed = [&] {
        std::vector<analysis::Technique> out;
        for (int i = 1; i < t->count(); ++i) out.push_back(static_cast<analysis::Technique>(t->itemData(i).toInt()));
        return out;
    };
    EXPECT_EQ(t->itemText(0), "なし（難易度で作る）");
    EXPECT_EQ(t->currentIndex(), 0) << "by level unless asked";
    EXPECT_TRUE(d.choices->level->isEnabled());
    EXPECT_FALSE(d.request().technique);
    for (bool x : {false, true}) {
        (x ? d.choices->xMode : d.choices->basicMode)->setChecked(true);
        EXPECT_EQ(listed(), analysis::PracticeTechniques(x)) << x;
        for (analysis::Technique offered : listed()) EXPECT_TRUE(analysis::PracticeOffered(offered, x));
    }
    t->setCurrentIndex(t->findData(static_cast<int>(analysis::Technique::XWing)));
    EXPECT_EQ(t->currentText(), "Xウィング（X-Wing）");
    EXPECT_FALSE(d.choices->level->isEnabled()) << "the technique sets the level";
    EXPECT_EQ(d.request().technique, analysis::Technique::XWing);
    d.choices->basicMode->setChecked(true);
    EXPECT_EQ(d.request().technique, analysis::Technique::XWing) << "kept where the other mode offers it too";

    // A technique that one mode does not offer goes back to 「なし」 there.
    for (bool x : {false, true}) {
        for (analysis::Technique candidate : analysis::PracticeTechniques(!x)) {
            if (analysis::PracticeOffered(candidate, x)) continue;
            (!x ? d.choices->xMode : d.choices->basicMode)->setChecked(true);
            t->setCurrentIndex(t->findData(static_cast<int>(candidate)));
            (x ? d.choices->xMode : d.choices->basicMode)->setChecked(true);
            EXPECT_FALSE(d.request().technique);
            EXPECT_TRUE(d.choices->level->isEnabled());
        }
    }
    const PuzzleRequest preset{true, 4, analysis::Symmetry::Mirror, 5, analysis::Technique::WWing};
    NewPuzzleDialog again(preset);
    EXPECT_EQ(again.request().technique, analysis::Technique::WWing) << "the last choice comes back";
    BookletDialog booklet(BookletRequest{preset, 3, 2, false});
    EXPECT_EQ(booklet.request().puzzles.technique, analysis::Technique::WWing) << "booklets too";
}

// A practice puzzle through the window: its solve needs the technique and
// nothing harder, its memo names the technique and the seed, and the same
// seed makes it again.
TEST_F(GenerateCommandsTest, PracticePuzzleNeedsItsTechniqueAndNothingHarder) {
    for (const auto& [xMode, technique] :
         {std::pair{false, analysis::Technique::XWing}, std::pair{true, analysis::Technique::LockedClaiming}}) {
        dialogs.newPuzzleAnswer = PuzzleRequest{xMode, 3, analysis::Symmetry::Rotate180, 4321, technique};
        Trigger(w.newPuzzleAction);
        const Digits givens = Givens(window.engine());
        const analysis::Rating rating = analysis::RatePuzzle(givens, xMode);
        EXPECT_EQ(rating.solutions, 1);
        ASSERT_TRUE(rating.hardest);
        EXPECT_EQ(*rating.hardest, technique);
        EXPECT_EQ(window.engine().XMode(), xMode);
        EXPECT_EQ(w.memoField->text(), QStringLiteral("練習：%1 #4321").arg(TechniqueTitle(technique)));
        Click(w.clearButton);
        dialogs.newPuzzleAnswer = PuzzleRequest{xMode, 3, analysis::Symmetry::Rotate180, 4321, technique};
        Trigger(w.newPuzzleAction);
        EXPECT_EQ(Givens(window.engine()), givens) << "the same seed, the same puzzle";
    }
}

}  // namespace
}  // namespace masume
