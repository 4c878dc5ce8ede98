// A hint's marks as MarksOf builds them and the board shows them, on real
// steps of the analysis: at step 0, where the open cells show no candidate
// lists, every candidate the hint speaks of stands in a list of the hint's
// own; once the cells show lists that hold them, the board looks as it did
// before hints brought lists of their own.
#include <gtest/gtest.h>

#include <sstream>

#include "analysis/analysis.h"
#include "app/analysis_commands.h"
#include "app/hint_marks.h"
#include "app/analysis_runner.h"
#include "tests/app/window_fixture.h"
#include "tests/view/pixels.h"
#include "view/board_marks.h"
#include "view/board_view.h"

namespace masume {
namespace {

using namespace color;
using analysis::Technique;
using testing::Count;

// Positions of tests/analysis/data/technique_positions.txt (and its X mode
// sibling) where the technique is the easiest step: nine rows, a digit or
// ".247" for an open cell with those candidates.
struct HintCase {
    const char* name;
    bool xMode;
    Technique technique;
    const char* position;
};

const HintCase kCases[] = {
    {"Pointing", false, Technique::LockedPointing,
     "6 8 3 1 .579 4 .79 .579 2 1 5 .79 3 .6789 2 .6789 4 .69 .79 .247 .2479 .69 .56789 .5679 .36789 .3579 1 "
     "8 .237 .257 .269 4 .569 1 .379 .39 4 9 6 7 3 1 2 8 5 .37 1 .257 .29 .59 8 .3479 6 .349 "
     "2 .3467 1 5 .679 .3679 .3469 .39 8 .379 .3467 .479 8 2 .3679 5 1 .3469 5 .36 8 4 1 .369 .369 2 7"},
    {"FinnedXWing", false, Technique::FinnedXWing,
     "6 8 3 1 .579 4 .79 .579 2 1 5 .79 3 .789 2 .6789 4 .69 .79 .24 .24 .69 .56789 .5679 .3789 .3579 1 "
     "8 .237 .257 .269 4 .569 1 .379 .39 4 9 6 7 3 1 2 8 5 .37 1 .257 .29 .59 8 .3479 6 .349 "
     "2 .3467 1 5 .679 .3679 .3469 .39 8 .379 .3467 .479 8 2 .367 5 1 .346 5 .36 8 4 1 .369 .369 2 7"},
    {"XChain", false, Technique::XChain,
     ".45 7 .358 1 .248 .24 .26 .236 9 6 .38 .348 .489 .2489 7 1 .23 5 2 1 9 .356 .56 .36 4 8 7 "
     "9 2 6 7 3 8 5 1 4 8 5 1 .469 .469 .46 3 7 2 3 4 7 2 1 5 8 9 6 "
     ".45 9 .23458 .34568 .2456 1 7 .26 .38 7 6 .2358 .358 .258 .23 9 4 1 1 .38 .24 .46 7 9 .26 5 .38"},
    {"AlsXz", false, Technique::AlsXz,
     "2 4 .13 .1379 6 .379 8 .1379 5 7 6 5 .12348 .1238 .3489 .13 .23 .19 .13 9 8 .127 5 .1237 .67 .26 4 "
     "9 .137 .67 .367 4 .13 2 5 8 5 .1378 .24 .12378 .1238 .12378 9 .134 6 .16 .138 .24 .2368 9 5 .13 .34 7 "
     ".136 2 .67 .3489 .38 .3489 5 .78 .19 4 .17 9 5 .128 .12 .67 .68 3 8 5 .13 .139 7 6 4 .19 2"},
    {"PointingX", true, Technique::LockedPointing,
     ".29 .2467 .2479 3 5 8 1 .47 .69 .59 1 .569 .24 .247 .47 3 8 .69 .38 .478 .347 6 9 1 5 .247 .247 "
     "4 .2789 .1279 5 .1368 .379 .26 .123 .1238 6 3 .15 .18 .47 2 .47 9 .158 "
     ".1258 .25789 .1257 .17 .1368 .49 .2467 .12345 .123458 .1359 .4569 .12369 .1247 .12347 .3457 8 .123457 .123457 "
     "7 .24 .38 9 .138 .35 .24 6 .135 .13 .45 .23458 .12478 .123478 6 9 .123457 .2347"},
};

analysis::Position Read(const HintCase& c) {
    analysis::Position p;
    p.xMode = c.xMode;
    std::istringstream in(c.position);
    std::string token;
    for (int i = 0; in >> token; ++i) {
        const int cell = CellIndex(i % 9 + 1, i / 9 + 1);
        if (token[0] != '.') {
            p.digits[cell] = static_cast<std::uint8_t>(token[0] - '0');
            continue;
        }
        for (char ch : token.substr(1)) p.candidates[cell] |= DigitBit(ch - '0');
    }
    return p;
}

std::string ListText(CandidateSet set) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if (set & DigitBit(d)) s += static_cast<char>('0' + d);
    return s;
}

class HintMarksTest : public ::testing::TestWithParam<HintCase> {
protected:
    void SetUp() override {
        position = Read(GetParam());
        view.setXMode(position.xMode);
        std::optional<analysis::Step> step = analysis::NextStep(analysis::Normalised(position), true);
        ASSERT_TRUE(step);
        ASSERT_EQ(step->technique, GetParam().technique);
        hint = analysis::Hint{analysis::Verdict::Step, std::move(step), -1, 0};
        marks = MarksOf(hint, position);
    }
    // The board as the engine draws a puzzle before any 「進」: its digits,
    // and no lists; or as it draws a step with the position's lists.
    void DrawStepZero() {
        view.DrawBoard();
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (position.digits[cell])
                view.DrawDigit(ColOf(cell), RowOf(cell), position.digits[cell], DigitKind::Given);
            else view.DrawCands(ColOf(cell), RowOf(cell), "", CandKind::Empty);
        }
        view.DrawFrame(0, 0);
    }
    void DrawLists() {
        view.DrawBoard();
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (position.digits[cell]) {
                view.DrawDigit(ColOf(cell), RowOf(cell), position.digits[cell], DigitKind::Given);
                continue;
            }
            const std::string list = ListText(position.candidates[cell]);
            view.DrawCands(ColOf(cell), RowOf(cell), list, list.size() == 2 ? CandKind::Pair : CandKind::List);
        }
        view.DrawFrame(0, 0);
    }
    const QImage& img() const { return view.image(); }
    QRect Cell(int cell) const {
        const Layout& m = view.layout();
        return QRect(m.CellLeft(ColOf(cell)), m.CellTop(RowOf(cell)), m.CellW, m.CellH);
    }
    // Around the candidate's ink where the board shows it; empty where it does not.
    QRect DigitBox(int cell, int digit) {
        Canvas::Painting paint(view.canvas());
        const QRect box = view.CandidateBox(paint.board(), cell, digit);
        return box.isEmpty() ? box : paint.board().DigitBox(box, view.ShownListStyle(cell));
    }
    std::vector<int> InvolvedCells() const {
        std::vector<int> cells;
        for (const auto& [cell, list] : marks.lists) cells.push_back(cell);
        return cells;
    }

    BoardView view{Layout::ForScreenHeight(768), 522, 470};
    analysis::Position position;
    analysis::Hint hint;
    BoardMarks marks;
};

TEST_P(HintMarksTest, AtStepZeroThePatternAndItsRemovalsStandInListsOfTheHintsOwn) {
    DrawStepZero();
    const QImage before = img().copy();
    ASSERT_EQ(Count(img(), img().rect(), kMarkHintList), 0);
    view.ShowMarks(marks);

    for (const CandidateMark& m : marks.candidates) {
        SCOPED_TRACE(::testing::Message() << "pattern candidate " << m.cell << "/" << m.digit);
        const QRect box = DigitBox(m.cell, m.digit);
        ASSERT_FALSE(box.isEmpty()) << "shown in a list";
        const RoleColors colors = ColorsOf(m.role);
        EXPECT_GT(Count(img(), box, colors.fill), 10) << "on its role's box";
        EXPECT_GE(Count(img(), QRect(box.left(), box.bottom(), box.width(), 2), colors.ink), box.width())
            << "underlined";
        const bool removed = std::count(marks.removals.begin(), marks.removals.end(), std::pair(m.cell, m.digit));
        EXPECT_GT(Count(img(), box, removed ? kMarkRemove : kMarkHintList), 6) << "the digit in the hint's ink";
    }
    for (const auto& [cell, digit] : marks.removals) {
        SCOPED_TRACE(::testing::Message() << "removal " << cell << "/" << digit);
        const QRect box = DigitBox(cell, digit);
        ASSERT_FALSE(box.isEmpty()) << "in the list, not loose in a corner";
        int struck = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            struck += Count(img(), QRect(box.left(), y, box.width(), 1), kMarkRemove) == box.width();
        EXPECT_GE(struck, 1);
    }
    for (int cell : InvolvedCells()) {
        SCOPED_TRACE(cell);
        EXPECT_GT(Count(img(), Cell(cell), kMarkHintList), 10) << "every cell of the hint shows its list";
        EXPECT_TRUE(view.ShowsHintList(cell));
    }
    for (const MarkLink& l : marks.links) {
        EXPECT_FALSE(DigitBox(l.fromCell, l.fromDigit).isEmpty());
        EXPECT_FALSE(DigitBox(l.toCell, l.toDigit).isEmpty());
    }

    view.ClearMarks();
    EXPECT_EQ(Count(img(), img().rect(), kMarkHintList), 0) << "the lists go with the hint";
    EXPECT_EQ(img(), before);
    view.ShowMarks(marks);
    view.DrawCands(9, 9, "", CandKind::Empty);  // the next change of a cell
    EXPECT_EQ(Count(img(), img().rect(), kMarkHintList), 0);
}

TEST_P(HintMarksTest, ListsOnShowThatHoldTheCandidatesKeepTheirLook) {
    DrawLists();
    BoardMarks withoutLists = marks;
    withoutLists.lists.clear();
    view.ShowMarks(withoutLists);
    const QImage asBefore = img().copy();
    view.ShowMarks(marks);
    EXPECT_EQ(img(), asBefore);
    EXPECT_EQ(Count(img(), img().rect(), kMarkHintList), 0);

    // One of the hint's cells without a list, as a hand-struck board may
    // leave it: that cell alone shows the hint's list.
    const int bare = InvolvedCells().front();
    view.DrawCands(ColOf(bare), RowOf(bare), "", CandKind::Empty);
    view.ShowMarks(marks);
    EXPECT_GT(Count(img(), Cell(bare), kMarkHintList), 10);
    EXPECT_EQ(Count(img(), img().rect(), kMarkHintList), Count(img(), Cell(bare), kMarkHintList));
}

INSTANTIATE_TEST_SUITE_P(Steps, HintMarksTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The two almost locked sets of ALS-XZ get outlines of their own, and its
// restricted common digit a role of its own.
TEST(HintMarks, AlsXzTellsItsTwoSetsAndItsRestrictedDigitApart) {
    const analysis::Position p = Read(kCases[3]);
    const std::optional<analysis::Step> step = analysis::NextStep(analysis::Normalised(p), true);
    ASSERT_TRUE(step && step->technique == Technique::AlsXz);
    const BoardMarks marks = MarksOf(analysis::Hint{analysis::Verdict::Step, step, -1, 0}, p);
    ASSERT_EQ(marks.groups.size(), 2U);
    int restricted = 0, pattern = 0;
    for (const CandidateMark& m : marks.candidates) {
        restricted += m.role == MarkRole::Restricted;
        pattern += m.role == MarkRole::Pattern;
    }
    EXPECT_GE(restricted, 2) << "X in both sets";
    EXPECT_GE(pattern, 2);

    BoardView view{Layout::ForScreenHeight(768), 522, 470};
    view.DrawBoard();
    view.DrawFrame(0, 0);
    view.ShowMarks(marks);
    const Layout& m = view.layout();
    auto inkIn = [&](const std::vector<int>& cells, const QColor& ink) {
        int n = 0;
        for (int cell : cells)
            n += Count(view.image(), QRect(m.CellLeft(ColOf(cell)), m.CellTop(RowOf(cell)), m.CellW, m.CellH), ink);
        return n;
    };
    EXPECT_GT(inkIn(marks.groups[0], kMarkGroup), 50);
    EXPECT_EQ(inkIn(marks.groups[0], kMarkGroupOther), 0);
    EXPECT_GT(inkIn(marks.groups[1], kMarkGroupOther), 50);
    EXPECT_EQ(inkIn(marks.groups[1], kMarkGroup), 0);
}

// Through the window: a hint on a board whose cells show no lists, as a
// file of givens brings it.  The cells whose list the analysis finds by
// elimination alone are left bare, so that the hint is the one of the
// position with its lists; those of them it involves show its lists.
class HintMarksWindowTest : public testing::WindowTest {};

TEST_F(HintMarksWindowTest, ABoardWithoutListsShowsTheHintsOwnOnes) {
    const analysis::Position full = Read(kCases[0]);
    analysis::Position digitsOnly = full;
    digitsOnly.candidates = {};
    const analysis::Position eliminated = analysis::Normalised(digitsOnly);
    StepTexts texts;
    std::vector<int> bare;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (full.digits[cell]) {
            texts[cell] = std::to_string(full.digits[cell]);
        } else if (eliminated.candidates[cell] == full.candidates[cell]) {
            bare.push_back(cell);
        } else {
            texts[cell] = ListText(full.candidates[cell]);
        }
    }
    window.engine().TakeRecord({texts}, false);
    w.hintAction->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));

    const BoardView& view = window.view();
    ASSERT_FALSE(view.marks().empty());
    int shown = 0;
    for (int cell : bare)
        if (view.marks().ListOf(cell)) {
            EXPECT_TRUE(view.ShowsHintList(cell)) << cell;
            EXPECT_EQ(*view.marks().ListOf(cell), ListText(full.candidates[cell]));
            ++shown;
        }
    EXPECT_GT(shown, 0) << "the hint involves a bare cell";
    EXPECT_GT(Count(view.image(), view.image().rect(), kMarkHintList), 20);
    window.WindowClicked();  // the next redraw takes the marks away
    EXPECT_EQ(Count(view.image(), view.image().rect(), kMarkHintList), 0);
}

}  // namespace
}  // namespace masume
