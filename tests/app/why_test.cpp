// 「なぜ？」 through the window: the answer for a candidate of the step on
// show in the hint window, with the step's marks and the asked candidate
// ringed; 「適用」 records that step; the candidates a right click offers;
// 「?」 and a digit on the framed cell.
#include <gtest/gtest.h>

#include <QTest>

#include "analysis/why.h"
#include "app/analysis_commands.h"
#include "app/analysis_runner.h"
#include "app/hint_window.h"
#include "app/shown_position.h"
#include "app/translation.h"
#include "tests/app/window_fixture.h"
#include "tests/view/pixels.h"

namespace masume {
namespace {

// Plain elimination stalls on it (a qqwing expert puzzle).
constexpr std::string_view kStalls =
    "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";

class WhyTest : public testing::WindowTest {
protected:
    WhyTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void Ask(int cell, int digit) {
        window.analysis().ExplainCandidate(cell, digit);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    }
    // The first candidate of the step on show that the analysis answers with
    // the kind asked for, in reading order, skipping `skip` of them.
    analysis::CellDigit Find(analysis::WhyKind kind, int skip = 0) {
        const AnalysisInput in = InputOnShow(window.engine());
        const analysis::Position p = analysis::Normalised(in.shown);
        for (int cell = 0; cell < kCellCount; ++cell)
            for (int d = 1; d <= 9; ++d) {
                if (p.digits[cell] != 0 || !(p.candidates[cell] & DigitBit(d))) continue;
                const analysis::CandidateWhy why = analysis::WhyCandidate(in.givens, in.shown, {cell, d});
                if (why.kind == kind && why.step && skip-- == 0) return {cell, d};
            }
        ADD_FAILURE() << "no such candidate";
        return {};
    }
    const HintWindow* Hints() { return window.analysis().hintWindow(); }
    // The title as read: without the joiners that keep a cell's name on one line.
    QString Title() { return Hints()->title()->text().remove(QChar(0x2060)); }
};

TEST_F(WhyTest, ARemovableCandidateGetsTheStepThatRemovesItAndApplyRecordsIt) {
    Confirm(kStalls);  // step 0: no candidate lists on show
    const analysis::CellDigit asked = Find(analysis::WhyKind::Removable, 3);
    const AnalysisInput in = InputOnShow(window.engine());
    const analysis::CandidateWhy why = analysis::WhyCandidate(in.givens, in.shown, asked);
    Ask(asked.cell, asked.digit);
    ASSERT_TRUE(Hints() && Hints()->isVisible());
    EXPECT_EQ(Title(), QStringLiteral("%1 の %2 を消す一手：%3")
                           .arg(CellNameText(asked.cell))
                           .arg(asked.digit)
                           .arg(TechniqueTitle(why.step->technique)));
    EXPECT_TRUE(Hints()->applyButton()->isEnabled());
    const BoardMarks& marks = window.view().marks();
    ASSERT_TRUE(marks.asked);
    EXPECT_EQ(*marks.asked, std::pair(asked.cell, asked.digit));
    EXPECT_NE(std::find(marks.removals.begin(), marks.removals.end(), std::pair(asked.cell, asked.digit)),
              marks.removals.end())
        << "the step removes the candidate asked about";
    EXPECT_TRUE(window.view().ShowsHintList(asked.cell)) << "its cell shows the list the analysis saw";
    const QRect cell(window.layout().CellLeft(ColOf(asked.cell)), window.layout().CellTop(RowOf(asked.cell)),
                     window.layout().CellW, window.layout().CellH);
    EXPECT_GT(testing::Count(Surface(), cell, color::kMarkAsked), 10) << "the candidate is ringed";

    QTest::mouseClick(Hints()->applyButton(), Qt::LeftButton);
    EXPECT_EQ(window.engine().CurStep(), 1) << "that step, recorded";
    const std::string& text = window.engine().history().at(1, ColOf(asked.cell), RowOf(asked.cell));
    EXPECT_EQ(text.find(static_cast<char>('0' + asked.digit)), std::string::npos) << text;
    EXPECT_TRUE(Title().startsWith("適用しました："));
}

TEST_F(WhyTest, TheSolutionsDigitAndAFilledCellAreSaidSo) {
    Confirm(kStalls);
    const analysis::CellDigit placed = Find(analysis::WhyKind::SolutionDigit);
    Ask(placed.cell, placed.digit);
    EXPECT_EQ(Title(), QStringLiteral("%1 の %2 は解の数字です").arg(CellNameText(placed.cell)).arg(placed.digit));
    EXPECT_TRUE(Hints()->applyButton()->isEnabled()) << "with the step that places it";

    Ask(CellIndex(1, 1), 6);  // a given
    EXPECT_EQ(Title(), QStringLiteral("%1 に 6 の候補はありません").arg(CellNameText(CellIndex(1, 1))));
    EXPECT_FALSE(Hints()->applyButton()->isEnabled());

    w.englishAction->trigger();
    QCoreApplication::sendPostedEvents();
    Ask(placed.cell, placed.digit);
    EXPECT_EQ(Title(),
              QStringLiteral("%2 is the solution's digit at %1").arg(CellNameText(placed.cell)).arg(placed.digit));
}

// What a right click offers: the candidate under the pointer, or every one
// of the cell (the analysis's where it shows no list), none in a filled cell.
TEST_F(WhyTest, TheMenuOffersThePointedCandidateOrEveryOne) {
    Confirm(kStalls);
    const int open = CellIndex(5, 1), given = CellIndex(1, 1);
    const analysis::Position p = analysis::Normalised(InputOnShow(window.engine()).shown);
    std::vector<int> all;
    for (int d = 1; d <= 9; ++d)
        if (p.candidates[open] & DigitBit(d)) all.push_back(d);
    ASSERT_GT(all.size(), 1u);
    EXPECT_EQ(window.CandidatesToAsk(open, 0), all) << "step 0: the analysis's candidates";
    EXPECT_EQ(window.CandidatesToAsk(open, all.back()), std::vector<int>{all.back()});
    EXPECT_TRUE(window.CandidatesToAsk(given, 0).empty());
    const QList<QAction*> actions = window.CandidateMenuActions(open, 0, &window);
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(all.size()));
    EXPECT_EQ(actions[0]->text(), QStringLiteral("なぜ？（%1）").arg(all[0]));
    actions[0]->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    ASSERT_TRUE(Hints() && Hints()->isVisible());
    EXPECT_TRUE(window.view().marks().asked);

    Step();  // lists on show now
    const std::string_view list = window.view().ListOnShow(open);
    std::vector<int> shown;
    for (char ch : list) shown.push_back(ch - '0');
    EXPECT_EQ(window.CandidatesToAsk(open, 0), shown) << "the list on show";
}

TEST_F(WhyTest, QuestionMarkThenADigitAsksOfTheFramedCell) {
    Confirm(kStalls);
    const analysis::CellDigit asked = Find(analysis::WhyKind::Removable);
    w.board->setFocus();
    QTest::mouseClick(
        w.board, Qt::LeftButton, Qt::NoModifier,
        QPoint(window.layout().CellLeft(ColOf(asked.cell)) + 25, window.layout().CellTop(RowOf(asked.cell)) + 25));
    ASSERT_EQ(window.engine().MarkCol(), ColOf(asked.cell));
    QTest::keyClicks(w.board, "?");
    QTest::keyClick(w.board, static_cast<Qt::Key>(Qt::Key_0 + asked.digit));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    ASSERT_TRUE(Hints() && Hints()->isVisible());
    ASSERT_TRUE(window.view().marks().asked);
    EXPECT_EQ(*window.view().marks().asked, std::pair(asked.cell, asked.digit));
    EXPECT_EQ(window.engine().CurStep(), 0) << "asking records nothing";
    QTest::keyClick(w.board, Qt::Key_5);
    EXPECT_EQ(window.engine().CurStep(), 1) << "a digit alone places, as before";
}

}  // namespace
}  // namespace masume
