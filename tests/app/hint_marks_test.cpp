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
    {"KrakenFish", false, Technique::KrakenFish,
     "5 .4678 .1468 2 .169 .179 3 .78 .47 .134 .3467 .1346 .567 8 .157 .257 9 .2457 9 .78 2 .57 3 4 .1578 .1578 6 "
     "6 .23458 .348 1 .245 .278 9 .357 .2357 .238 1 9 .678 .256 .278 .2567 4 .2357 .24 .245 7 9 .2456 3 .1256 .156 8 "
     "7 .268 .168 3 .129 .1289 4 .568 .15 .1348 9 .13468 .458 7 .158 .68 2 .13 .1248 .2348 5 .48 .12 6 .78 .378 9"},
    {"MultiColoring", false, Technique::MultiColoring,
     ".19 .679 4 5 .18 3 .679 .78 2 .36 2 8 4 7 9 1 5 .36 5 .79 .13 2 .18 6 .79 4 .38 "
     ".38 .38 .25 9 .24 7 .45 .16 .16 4 1 7 6 3 5 8 2 9 .69 .569 .256 8 .24 1 .45 3 7 "
     "7 4 .13 .13 6 8 2 9 5 .168 .68 9 7 5 2 3 .168 4 2 .3568 .56 .13 9 4 .67 .1678 .168"},
    {"MultiColoringWrap", false, Technique::MultiColoring,
     "6 .47 .479 1 .3459 .3459 2 8 .35 .48 5 3 2 .468 .468 1 9 7 .29 .128 .189 7 .3589 .3589 6 4 .35 "
     ".357 .14 .45 8 .139 .2379 .49 6 .24 .48 9 .1468 .35 .16 .26 7 .35 .1248 .37 .368 2 4 .13569 .35679 .89 .35 .18 "
     ".25 .248 .458 6 7 .148 3 .12 9 .39 .4678 .4678 .39 2 .148 5 .17 .48 1 .237 .79 .359 .3458 .3458 .48 .27 6"},
    {"Medusa3D", false, Technique::Medusa3D,
     ".289 .89 3 4 7 .58 .25 1 6 4 6 .28 3 .18 .158 9 7 .25 1 7 5 9 6 2 3 8 4 "
     "3 .59 .28 6 .28 4 7 .59 1 .29 1 4 5 .38 7 .26 .369 .28 6 .258 7 .12 9 .138 4 .35 .258 "
     ".25 .23 1 7 .235 6 8 4 9 7 4 6 8 .15 9 .15 2 3 .58 .238 9 .12 4 .13 .156 .56 7"},
    {"SueDeCoq", false, Technique::SueDeCoq,
     ".126789 .3789 .2368 .58 .569 .16 4 .259 .236 .2689 .2389 5 .48 7 .46 .39 1 .236 .169 .49 .146 3 .1569 2 8 .59 7 "
     ".27 6 .234 .1247 8 9 5 .37 .14 .278 .3478 9 .1247 .1234 5 6 .378 .14 5 1 .348 .47 .36 .3467 2 .378 9 "
     ".1269 .259 .126 .1257 .1235 .137 .379 4 8 4 .589 .18 6 .135 .378 .379 .29 .23 3 .28 7 9 .24 .48 1 6 5"},
    {"UniqueRectangle6", false, Technique::UniqueRectangle6,
     "8 5 .267 .46 3 .49 .19 .24 .17 9 3 .27 8 .17 .14 5 .24 6 1 .46 .467 2 .679 5 .39 8 .37 "
     ".234 .467 9 1 5 .23 .47 .36 8 5 .146 .346 7 .69 8 .124 .369 .124 .23 .178 .18 .36 4 .2369 .17 .69 5 "
     "6 .18 .34 9 .18 7 .234 5 .234 7 2 5 .34 .68 .34 .68 1 9 .34 9 .18 5 2 .16 .68 7 .34"},
    {"HiddenRectangle", false, Technique::HiddenRectangle,
     "4 .569 .1268 .5789 3 .15789 .25 .2567 .5679 .1237 .359 .12 6 .127 .14579 8 .2357 .34579 .23678 .3569 .268 .45789 "
     ".278 .45789 .2345 .23567 1 "
     ".1236 .346 .1246 .378 5 .13678 .23 9 .378 .123 8 .59 .3479 .17 .13479 6 .12357 .357 .136 7 .59 2 .168 .13689 "
     ".345 .1358 .3458 "
     ".68 .46 .468 1 9 2 7 .35 .35 5 1 3 .78 .678 .678 9 4 2 9 2 7 .35 4 .35 1 .68 .68"},
    {"BugPlusN", false, Technique::BugPlusN,
     "6 .25 7 .49 1 3 8 .59 .24 .45 3 1 .49 2 8 .59 6 7 8 .24 9 5 6 7 .34 .23 1 "
     "9 6 4 1 8 2 .57 .57 3 7 1 5 3 4 9 6 .28 .28 2 8 3 7 5 6 1 4 9 "
     ".45 .579 6 2 .37 1 .379 .3789 .48 3 .47 2 8 9 5 .47 1 6 1 .79 8 6 .37 4 2 .379 5"},
    {"AlsXyWing", false, Technique::AlsXyWing,
     "4 .569 .1268 .5789 3 .1578 .25 .2567 .5679 .1237 .359 .12 6 .127 .14579 8 .2357 .34579 .23678 .3569 .268 .45789 "
     ".278 .45789 .2345 .23567 1 "
     ".1236 .346 .124 .378 5 .13678 .23 9 .378 .123 8 .59 .3479 .17 .13479 6 .12357 .357 .136 7 .59 2 .168 .13689 .345 "
     ".1358 .3458 "
     ".68 .46 .468 1 9 2 7 .35 .35 5 1 3 .78 .678 .678 9 4 2 9 2 7 .35 4 .35 1 .68 .68"},
    {"AlsXyChain", false, Technique::AlsXyChain,
     "2 .34689 .3458 7 .3689 .89 1 .48 .56 .3468 .3468 .3478 .1238 5 .128 .24 9 .67 .589 .6789 1 .289 .269 4 .257 "
     ".2578 3 "
     ".346 .12346 .23457 .1239 .1239 .57 8 .14 .4579 .138 .1238 .23578 .12389 4 .57 .39 6 .579 .3458 .13478 9 .138 "
     ".138 6 .3457 .1457 2 "
     "7 .123489 .2348 5 .1289 .1289 6 .24 .489 .1489 5 .248 6 7 .1289 .249 3 .489 .89 .289 6 4 .289 3 .57 .57 1"},
    {"DeathBlossom", false, Technique::DeathBlossom,
     ".1248 .1234 .23468 .134679 .469 .1346 .12679 .124678 5 .1245 7 .2456 .1469 8 .146 .1269 3 .1249 9 .134 .3468 "
     ".13467 2 5 .167 .14678 .148 "
     ".12578 .12345 .2378 .3458 .45 9 .23 .24 6 6 9 .2348 .348 7 .2348 .123 5 .1234 .245 .2345 .2345 .3456 1 .2346 8 9 "
     "7 "
     ".45 8 .459 2 .569 7 .1356 .16 .13 .257 6 1 .4589 3 .48 .2579 .278 .289 3 .25 .2579 .15689 .569 .168 4 .2678 "
     ".289"},
    {"GroupedNiceLoop", false, Technique::GroupedNiceLoop,
     "4 .569 .1268 .5789 3 .1578 .25 .2567 .5679 .1237 .359 .12 6 .127 .14579 8 .2357 .3459 .23678 .3569 .268 .45789 "
     ".278 .45789 .345 .23567 1 "
     ".1236 .346 .124 .378 5 .13678 .23 9 .378 .123 8 .59 .3479 .17 .13479 6 .12357 .357 .136 7 .59 2 .168 .13689 .345 "
     ".1358 .3458 "
     ".68 .46 .468 1 9 2 7 .35 .35 5 1 3 .78 .678 .678 9 4 2 9 2 7 .35 4 .35 1 .68 .68"},
    {"KrakenFishX", true, Technique::KrakenFish,
     "1 .468 .268 .68 5 .23468 9 7 .38 .24789 .34789 .2389 .789 .289 .23489 5 1 6 .6789 5 .3689 .6789 1 .3689 .38 .24 "
     ".24 "
     ".25689 .79 .25689 .5689 3 .5679 4 .2568 1 .25678 .3678 4 1 .67 .2568 .3678 9 .23578 .256789 1 .35689 4 .2689 "
     ".5689 .3678 .23568 .23578 "
     ".45689 .4689 .569 3 .6789 1 2 .568 .5789 3 2 7 .5689 .689 .5689 1 .468 .4589 .569 .689 1 2 4 .5789 .3678 .3568 "
     ".35789"},
    {"AlsXyWingX", true, Technique::AlsXyWing,
     ".167 .13467 .3457 .279 .3679 .23467 .23468 .23468 .3456 8 2 9 .45 .3456 .346 .346 1 7 .3567 .3467 .34 1 8 .23467 "
     ".3569 .2346 .2469 "
     ".2357 .3479 6 .479 1 .2347 .23789 .234578 .234 .12357 .13479 .345 8 .3469 .23467 .123467 .234567 .123469 .1237 "
     ".13479 8 .247 .367 5 .1234679 .23467 .123469 "
     "9 5 .27 3 .47 8 .146 .246 .1246 4 8 1 6 2 9 .357 .37 .35 .36 .367 .237 .457 .57 1 .24 9 8"},
    {"GroupedNiceLoopX", true, Technique::GroupedNiceLoop,
     ".167 .13467 .3457 .279 .3679 .23467 .23468 .23468 .3456 8 2 9 .45 .3456 .346 .346 1 7 .3567 .3467 .34 1 8 .23467 "
     ".569 .2346 .2469 "
     ".2357 .3479 6 .479 1 .234 .23789 .23458 .234 .12357 .13479 .345 8 .3469 .23467 .123467 .234567 .123469 .1237 "
     ".13479 8 .247 .367 5 .1234679 .23467 .123469 "
     "9 5 .27 3 .47 8 .146 .246 .1246 4 8 1 6 2 9 .357 .37 .35 .36 .367 .237 .457 .57 1 .24 9 8"},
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
    // A cell the step fills shows the digit it gets, not its list.
    bool Fills(int cell) const {
        return std::any_of(hint.step->placements.begin(), hint.step->placements.end(),
                           [&](const analysis::CellDigit& p) { return p.cell == cell; });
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
        if (Fills(m.cell)) continue;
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
        if (Fills(cell)) continue;
        SCOPED_TRACE(::testing::Message() << "removal " << cell << "/" << digit);
        const QRect box = DigitBox(cell, digit);
        ASSERT_FALSE(box.isEmpty()) << "in the list, not loose in a corner";
        int struck = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            struck += Count(img(), QRect(box.left(), y, box.width(), 1), kMarkRemove) == box.width();
        EXPECT_GE(struck, 1);
    }
    for (int cell : InvolvedCells()) {
        if (Fills(cell)) continue;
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
    const std::vector<int> involved = InvolvedCells();
    const int bare = *std::find_if(involved.begin(), involved.end(), [&](int cell) { return !Fills(cell); });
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
