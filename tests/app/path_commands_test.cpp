// 「解答手順」 through the window: its rows are the logical solve that
// masume-analyze --steps writes; a row chosen shows its position and marks
// on the board and leaves the record alone; 「ここまで進める」 records the
// steps up to it, one each, within the record's limit; 「書き出し」 writes the
// page; a path for a step no longer on show is dropped; a board that cannot
// be solved is named as the hint names it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "analysis/analysis.h"
#include "analysis/apply.h"
#include "analysis/rating.h"
#include "app/analysis_runner.h"
#include "app/hint_marks.h"
#include "app/path_commands.h"
#include "app/path_window.h"
#include "app/shown_position.h"
#include "app/translation.h"
#include "engine/messages.h"
#include "tests/app/window_fixture.h"
#include "tests/engine/puzzles.h"
#include "view/board_marks.h"
#include "words/words.h"

namespace masume {
namespace {

// Plain elimination stalls on it (a qqwing expert puzzle).
constexpr std::string_view kStalls =
    "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";

Digits DigitsOf(std::string_view grid) {
    Digits d{};
    for (int cell = 0; cell < kCellCount; ++cell) {
        const char ch = grid[LinePosition(cell)];
        d[cell] = static_cast<std::uint8_t>(ch == '.' ? 0 : ch - '0');
    }
    return d;
}

std::string ListText(CandidateSet set) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if (set & DigitBit(d)) s += static_cast<char>('0' + d);
    return s;
}

class PathCommandsTest : public testing::WindowTest {
protected:
    PathWindow* Path() { return window.paths().window(); }
    const analysis::SolutionPath& Shown() { return *Path()->path(); }
    void WaitIdle() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 30000));
    }
    void Trigger(QAction* action) {
        action->trigger();
        WaitIdle();
    }
    // The window opened by its menu item, with the path of the step on show.
    void Open() {
        Trigger(w.pathAction);
        ASSERT_NE(Path(), nullptr);
        ASSERT_TRUE(Path()->isVisible());
        ASSERT_TRUE(Path()->path().has_value());
    }
    void StepToTheStall() {
        for (int i = 0; i < 40 && w.stepButton->isEnabled(); ++i) Step();
        ASSERT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kStall)});
        dialogs.Forget();
    }
    QString Cell(int row, int column) { return Path()->rows()->item(row, column)->text(); }
    // A real click on a row.
    void ClickRow(int row) {
        QTableWidget* t = Path()->rows();
        const QRect at = t->visualRect(t->model()->index(row, PathWindow::kSentenceColumn));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    }
    QImage Grid() { return window.view().image().copy(window.view().GridArea()); }
    // Every step of the record, as it stands.
    std::vector<StepTexts> Record() {
        std::vector<StepTexts> all;
        for (int s = 0; s <= window.engine().LastStep(); ++s) all.push_back(window.engine().history().Texts(s));
        return all;
    }
    // What the board shows is `position` with the marks of `step`.
    void ExpectBoardShows(const analysis::Position& position, const analysis::Step& step) {
        const BoardView& view = window.view();
        for (int cell = 0; cell < kCellCount; ++cell) {
            EXPECT_EQ(view.content(cell).digit, position.digits[cell]) << "cell " << cell;
            if (position.digits[cell] == 0) {
                EXPECT_EQ(view.content(cell).candidates, ListText(position.candidates[cell])) << "cell " << cell;
            }
        }
        const BoardMarks expected = MarksOf(step, position);
        const BoardMarks& marks = view.marks();
        EXPECT_EQ(marks.cells, expected.cells);
        EXPECT_EQ(marks.removals, expected.removals);
        EXPECT_EQ(marks.places, expected.places);
        EXPECT_EQ(marks.groups, expected.groups);
        EXPECT_EQ(marks.links.size(), expected.links.size());
        ASSERT_EQ(marks.candidates.size(), expected.candidates.size());
        for (std::size_t i = 0; i < marks.candidates.size(); ++i) {
            EXPECT_EQ(marks.candidates[i].cell, expected.candidates[i].cell);
            EXPECT_EQ(marks.candidates[i].digit, expected.candidates[i].digit);
            EXPECT_EQ(marks.candidates[i].role, expected.candidates[i].role);
        }
        EXPECT_FALSE(marks.empty());
    }
};

// From the givens the rows are SolveLogically's trace, which masume-analyze
// --steps writes: technique by technique, with its placements and removals,
// its level and its sentence; the steps of the top level are bold and
// starred, and the summary is the rating's.
TEST_F(PathCommandsTest, RowsAreTheTraceOfTheLogicalSolve) {
    const struct {
        std::string_view grid;
        bool xMode;
    } puzzles[] = {{kStalls, false}, {testing::kEasy, false}, {testing::kXPuzzle, true}};
    for (const auto& p : puzzles) {
        SCOPED_TRACE(std::string(p.grid));
        window.paths().CloseWindow();
        (p.xMode ? w.xMode : w.basicMode)->click();
        Confirm(p.grid);
        Open();
        const analysis::LogicalSolve solve = analysis::SolveLogically(DigitsOf(p.grid), p.xMode, true);
        const analysis::Rating rating = analysis::RatePuzzle(DigitsOf(p.grid), p.xMode);
        ASSERT_FALSE(solve.trace.empty());
        ASSERT_EQ(Path()->rows()->rowCount(), static_cast<int>(solve.trace.size()));
        ASSERT_EQ(Shown().rows.size(), solve.trace.size());
        int top = 0;
        for (const analysis::Step& s : solve.trace) top = std::max(top, analysis::LevelOf(s.technique));
        for (std::size_t i = 0; i < solve.trace.size(); ++i) {
            const analysis::Step& step = solve.trace[i];
            const int row = static_cast<int>(i);
            SCOPED_TRACE(i + 1);
            const analysis::PathRow& shown = Shown().rows[i];
            EXPECT_STREQ(analysis::TechniqueId(shown.technique), analysis::TechniqueId(step.technique));
            EXPECT_EQ(shown.step.placements, step.placements);
            EXPECT_EQ(shown.step.removals, step.removals);
            EXPECT_EQ(Cell(row, PathWindow::kNumberColumn), QString::number(row + 1));
            EXPECT_EQ(Cell(row, PathWindow::kTechniqueColumn), TechniqueTitle(step.technique));
            EXPECT_EQ(Cell(row, PathWindow::kLevelColumn), LevelName(analysis::LevelOf(step.technique)));
            EXPECT_EQ(Cell(row, PathWindow::kSentenceColumn),
                      QString::fromStdString(words::Explain(step, words::Language::Japanese).text));
            const bool hardest = analysis::LevelOf(step.technique) == top;
            EXPECT_EQ(Cell(row, PathWindow::kMarkColumn), hardest ? "★" : "");
            EXPECT_EQ(Path()->rows()->item(row, PathWindow::kTechniqueColumn)->font().bold(), hardest);
        }
        EXPECT_EQ(Path()->title()->text(), LevelTitle(rating.level));
        const QString details = Path()->details()->text();
        EXPECT_TRUE(details.contains(QStringLiteral("点数：%1（%2 手）").arg(rating.score).arg(solve.trace.size())))
            << details.toStdString();
        EXPECT_TRUE(details.contains("この手順で最後まで解けます。")) << details.toStdString();
        for (int t = 0; t < analysis::kTechniqueCount; ++t) {
            if (rating.counts[t] == 0) continue;
            EXPECT_TRUE(details.contains(QStringLiteral("%1 ×%2")
                                             .arg(QString::fromStdString(words::TechniqueName(
                                                 static_cast<analysis::Technique>(t), words::Language::Japanese)))
                                             .arg(rating.counts[t])))
                << details.toStdString();
        }
        EXPECT_FALSE(Path()->frameGeometry().intersects(window.frameGeometry())) << "beside the window";
    }
}

// A row chosen by a click or the keys shows the position it was found in,
// with its marks, and records nothing; no row, or the window closed, shows
// the step on show again, pixel for pixel.
TEST_F(PathCommandsTest, AChosenRowShowsItsPositionAndMarksAndRecordsNothing) {
    Confirm(kStalls);
    StepToTheStall();
    const int step = window.engine().CurStep();
    const std::vector<StepTexts> record = Record();
    Open();
    const QImage plain = Grid();
    const std::vector<analysis::PathRow> rows = Shown().rows;
    ASSERT_GT(rows.size(), 6U);
    EXPECT_EQ(rows.front().before, PositionOnShow(window.engine())) << "from the step on show";
    EXPECT_EQ(Path()->chosenRow(), -1);
    EXPECT_FALSE(Path()->advanceButton()->isEnabled()) << "nothing chosen to go to";

    QTest::keyClick(Path()->rows(), Qt::Key_Down);
    ASSERT_EQ(Path()->chosenRow(), 0) << "the first Down chooses the first step";
    ExpectBoardShows(rows[0].before, rows[0].step);

    ClickRow(5);
    ASSERT_EQ(Path()->chosenRow(), 5);
    ExpectBoardShows(rows[5].before, rows[5].step);
    EXPECT_NE(Grid(), plain);
    EXPECT_TRUE(Path()->sentence()->toPlainText().contains(
        QString::fromStdString(words::Explain(rows[5].step, words::Language::Japanese).text)));
    EXPECT_TRUE(Path()->advanceButton()->isEnabled());

    QTest::keyClick(Path()->rows(), Qt::Key_Down);
    ASSERT_EQ(Path()->chosenRow(), 6);
    ExpectBoardShows(rows[6].before, rows[6].step);

    EXPECT_EQ(window.engine().CurStep(), step) << "choosing records nothing";
    EXPECT_EQ(Record(), record);
    EXPECT_EQ(PositionOnShow(window.engine()), rows.front().before) << "the engine keeps the step on show";

    Path()->rows()->clearSelection();
    EXPECT_TRUE(window.view().marks().empty());
    EXPECT_EQ(Grid(), plain) << "no row: the step on show";

    ClickRow(0);
    ExpectBoardShows(rows[0].before, rows[0].step);
    window.WindowClicked();  // a redraw of the board takes the row away ...
    EXPECT_EQ(Grid(), plain);
    ClickRow(0);  // ... and a click on the same row brings it back
    ExpectBoardShows(rows[0].before, rows[0].step);
    Click(Path()->closeButton());
    EXPECT_FALSE(Path()->isVisible());
    EXPECT_EQ(Grid(), plain) << "closed: the step on show";
    EXPECT_EQ(Record(), record);
}

// 「ここまで進める」 records one step per row up to the one chosen, each as
// 「ヒントを適用」 records it, and the board ends where the path says; the
// window then follows, and the rest of the path is what was left.
TEST_F(PathCommandsTest, AdvanceRecordsAStepPerRowAndEndsWhereThePathSays) {
    Confirm(kStalls);
    StepToTheStall();
    const int step = window.engine().CurStep();
    Open();
    const std::vector<analysis::PathRow> rows = Shown().rows;
    // Past the hidden singles, through steps that remove candidates.
    const int chosen = 20;
    ASSERT_GT(static_cast<int>(rows.size()), chosen + 1);
    analysis::Position expected = rows[chosen].before;
    analysis::ApplyStep(expected, rows[chosen].step);

    ClickRow(chosen);
    Click(Path()->advanceButton());
    EXPECT_EQ(window.engine().CurStep(), step + chosen + 1) << "a recorded step per row";
    EXPECT_EQ(window.engine().LastStep(), step + chosen + 1);
    EXPECT_EQ(DigitsOnShow(window.engine()), expected.digits);
    EXPECT_EQ(PositionOnShow(window.engine()), analysis::Normalised(expected)) << "digits and lists alike";
    const Candidates lists = CandidatesOnShow(window.engine());
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (expected.digits[cell] != 0) continue;
        EXPECT_EQ(lists[cell], expected.candidates[cell]) << "the list on show of cell " << cell;
    }

    EXPECT_EQ(Path()->title()->text(), "盤面が変わりました") << "said at once";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();

    WaitIdle();
    ASSERT_TRUE(Path()->path().has_value());
    const std::vector<analysis::PathRow>& rest = Shown().rows;
    ASSERT_EQ(rest.size(), rows.size() - chosen - 1) << "the rest of the same solve";
    for (std::size_t i = 0; i < rest.size(); ++i) {
        EXPECT_EQ(rest[i].technique, rows[chosen + 1 + i].technique) << i;
        EXPECT_EQ(rest[i].step.removals, rows[chosen + 1 + i].step.removals) << i;
        EXPECT_EQ(rest[i].step.placements, rows[chosen + 1 + i].step.placements) << i;
    }

    Click(w.backButton);  // 「戻」 takes back one step of them
    EXPECT_EQ(window.engine().CurStep(), step + chosen);
    EXPECT_EQ(DigitsOnShow(window.engine()), rows[chosen].before.digits);
}

// The record holds 100 steps: 「ここまで進める」 stops there and says how
// far it went.
TEST_F(PathCommandsTest, AdvanceStopsAtTheRecordsLimitAndSaysSo) {
    Confirm(kStalls);
    StepToTheStall();
    const StepTexts stalled = window.engine().history().Texts(window.engine().CurStep());
    window.engine().TakeRecord(std::vector<StepTexts>(kMaxStep, stalled), false);  // steps 0 to 99
    ASSERT_EQ(window.engine().CurStep(), kMaxStep - 1);
    Open();
    ASSERT_GT(Shown().rows.size(), 3U);
    ClickRow(2);
    Click(Path()->advanceButton());
    EXPECT_EQ(window.engine().CurStep(), kMaxStep);
    EXPECT_EQ(window.stepLine(), "Limit");
    EXPECT_EQ(dialogs.messages, QStringList{"手順が100に達したので、3 手のうち 1 手だけ進めました。"
                                            "「解析」→「盤面から続ける」（Ctrl+R）で、"
                                            "今の盤面を新しい問題として続けられます。"});
}

// 「書き出し」 proposes a file named after the memo, writes the page with a
// section for every row, and names the file and the reason when it cannot.
TEST_F(PathCommandsTest, ExportWritesThePageOrSaysWhyNot) {
    Confirm(kStalls);
    w.memoField->setText("練習 1");
    Open();
    QTemporaryDir dir;
    const QString file = dir.filePath("path.html");
    dialogs.saveAnswer = file;
    Click(Path()->exportButton());
    ASSERT_FALSE(dialogs.saved.empty());
    EXPECT_EQ(dialogs.saved.back().proposedName, "練習 1.html");
    EXPECT_EQ(dialogs.saved.back().defaultSuffix, "html");
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_EQ(html.count("<section class=\"step"), static_cast<qsizetype>(Shown().rows.size()));
    EXPECT_TRUE(html.contains("<html lang=\"ja\">"));
    EXPECT_TRUE(html.contains("練習 1")) << "the memo";
    EXPECT_TRUE(dialogs.messages.isEmpty());

    dialogs.saveAnswer = QStringLiteral("/no/such/folder/path.html");
    Click(Path()->exportButton());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("「/no/such/folder/path.html」に書き出せません。\n"))
        << dialogs.messages[0].toStdString();
    EXPECT_GT(dialogs.messages[0].size(), QStringLiteral("「/no/such/folder/path.html」に書き出せません。\n").size())
        << "with the reason";
}

// The search runs off the GUI thread: a path that comes back when the step
// on show has changed is dropped.  An open window says at once that the
// board changed and then shows the new step's path.
TEST_F(PathCommandsTest, APathForAStepNoLongerOnShowIsDroppedAndAnOpenWindowFollows) {
    Confirm(kStalls);
    StepToTheStall();
    // Both at once: no event, so no result, comes between them.
    w.pathAction->trigger();
    w.backAction->trigger();
    WaitIdle();
    QTest::qWait(50);
    EXPECT_TRUE(Path() == nullptr || !Path()->isVisible()) << "no path for a step gone";

    Open();
    w.backAction->trigger();
    EXPECT_EQ(Path()->title()->text(), "盤面が変わりました") << "said at once";
    EXPECT_EQ(Path()->rows()->rowCount(), 0);
    EXPECT_FALSE(Path()->exportButton()->isEnabled());
    WaitIdle();
    ASSERT_TRUE(Path()->path().has_value());
    ASSERT_FALSE(Shown().rows.empty());
    EXPECT_EQ(Shown().rows.front().before, PositionOnShow(window.engine())) << "the path of the new step";

    w.backAction->trigger();
    window.analysisRunner().Stop();
    EXPECT_EQ(Path()->details()->text(),
              "解答手順を調べるのを中止しました。「解答手順」（Ctrl+L）でもう一度調べられます。");
}

// A board that cannot be solved gets no rows: the window names it as the
// hint does.
TEST_F(PathCommandsTest, ABoardThatCannotBeSolvedIsNamedAsTheHintNamesIt) {
    std::string twice(kStalls);
    twice[1] = '6';  // two 6s in row 1
    const struct {
        std::string grid;
        const char* title;
    } cases[] = {
        {std::string(81, '.'), "解が複数あります"},
        {twice, "解がありません"},
        {std::string(kStalls), "盤に誤りがあります"},  // with a wrong digit placed
        {std::string(testing::kEasySolution), "解けています"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        window.paths().CloseWindow();
        Confirm(c.grid);
        if (c.grid == kStalls) {
            // (4, 1) is 2 in the solution; place a 9 there.
            QTest::mousePress(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(20, 40 * 9 - 10));
            QTest::mouseRelease(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(52 + 50 * 4 - 25, 6 + 25));
        }
        Open();
        const analysis::Hint hint = analysis::FindHint(Givens(window.engine()), PositionOnShow(window.engine()));
        EXPECT_EQ(Path()->title()->text(), c.title);
        EXPECT_EQ(Path()->details()->text(), QString::fromStdString(words::HintText(hint, words::Language::Japanese)));
        EXPECT_EQ(Path()->rows()->rowCount(), 0);
        EXPECT_FALSE(Path()->advanceButton()->isEnabled());
    }
}

}  // namespace
}  // namespace masume
