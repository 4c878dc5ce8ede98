#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/engine.h"
#include "tests/engine/puzzles.h"
#include "tests/engine/recording_screen.h"

namespace masume {
namespace {

using testing::RecordingScreen;

using testing::Put;

struct CandidatesTest : ::testing::Test {
    RecordingScreen screen;
    Engine engine{screen};

    // A record whose step `step`, on show, holds these texts.
    void Load(int step, std::initializer_list<Put> cells) {
        std::vector<StepTexts> steps(static_cast<size_t>(step) + 1);
        steps.back() = testing::StepWith(cells);
        testing::Load(engine, steps);
        screen.Forget();
    }
    const std::string& Text(int step, int col, int row) { return engine.history().at(step, col, row); }
};

// Cell (5, 5): column 5 holds 1 and 2, row 5 holds 3, the box holds 4 and 5.
constexpr std::initializer_list<Put> kAroundCentre = {
    {5, 1, "1"}, {5, 9, "-12"}, {1, 5, "-3"}, {4, 4, "4"}, {6, 6, "-15"}};

// Each test puts a board on show as a record of steps brings it, then
// computes the next step with "進" and reads the cells it is about.

TEST_F(CandidatesTest, LongerListIsStoredAndDrawnAsAList) {
    Load(0, kAroundCentre);
    engine.Step();
    EXPECT_EQ(Text(1, 5, 5), "6789");
    EXPECT_EQ(engine.board().at(5, 5), 0);
    EXPECT_NE(screen.IndexOf("DrawCands 5,5 \"6789\" list"), -1);
}

TEST_F(CandidatesTest, SingleCandidateIsSolvedAndExcludedFromLaterCells) {
    Load(0,
         {{5, 1, "1"}, {5, 9, "-12"}, {1, 5, "-3"}, {4, 4, "4"}, {6, 6, "-15"}, {9, 5, "6"}, {4, 6, "7"}, {6, 4, "8"}});
    engine.Step();
    EXPECT_EQ(Text(1, 5, 5), "-9");
    EXPECT_EQ(engine.board().at(5, 5), -9);
    EXPECT_NE(screen.IndexOf("DrawDigit 5,5 9 solved"), -1);

    // The sweep runs row by row, each row left to right: a cell of the same
    // row reached later no longer gets 9, one reached before still does.
    EXPECT_EQ(Text(1, 7, 5).find('9'), std::string::npos) << Text(1, 7, 5);
    EXPECT_NE(Text(1, 2, 5).find('9'), std::string::npos) << Text(1, 2, 5);
}

TEST_F(CandidatesTest, PairIsDrawnAsAPair) {
    Load(0, {{1, 1, "1"}, {2, 1, "2"}, {3, 1, "4"}, {4, 1, "5"}, {5, 1, "6"}, {6, 1, "7"}, {7, 1, "9"}});
    engine.Step();
    EXPECT_EQ(Text(1, 9, 1), "38");
    EXPECT_NE(screen.IndexOf("DrawCands 9,1 \"38\" pair"), -1);
}

TEST_F(CandidatesTest, PlacedSolvedAndGivenDigitsExcludeAlike) {
    Load(0, {{1, 1, "5"}, {2, 2, "-16"}, {4, 3, "-7"}});
    engine.Step();
    EXPECT_EQ(Text(1, 3, 3), "123489");
}

TEST_F(CandidatesTest, DiagonalsAreUnitsOnlyInXMode) {
    const std::initializer_list<Put> digits = {{9, 1, "1"}, {6, 4, "2"}, {5, 5, "3"}, {1, 1, "4"},
                                               {9, 9, "5"}, {2, 8, "6"}, {8, 2, "7"}};
    const struct {
        bool x;
        int col, row;
        const char* expected;
    } cases[] = {
        // (1, 9): the anti-diagonal excludes (9,1), (6,4), (5,5), (8,2); the
        // main diagonal is no unit of it.
        {true, 1, 9, "89"},
        {false, 1, 9, "123789"},
        // (4, 4): main diagonal (1,1), (5,5), (9,9); not the anti-diagonal.
        {true, 4, 4, "16789"},
        {false, 4, 4, "1456789"},
        // (2, 3) lies on neither diagonal.
        {true, 2, 3, "1235789"},
    };
    for (const auto& c : cases) {
        engine.SetMode(c.x);
        Load(0, digits);
        engine.Step();
        EXPECT_EQ(Text(1, c.col, c.row), c.expected) << (c.x ? "X " : "B ") << c.col << "," << c.row;
    }
}

TEST_F(CandidatesTest, CentreCellSeesBothDiagonals) {
    Load(0, {{1, 1, "1"}, {9, 1, "2"}, {3, 7, "3"}, {8, 8, "4"}});
    engine.SetMode(true);
    engine.Step();
    EXPECT_EQ(Text(1, 5, 5), "56789");
    engine.SetMode(false);
    engine.Back();
    engine.Step();
    EXPECT_EQ(Text(1, 5, 5), "123456789");
}

TEST_F(CandidatesTest, FromStepThreeAListRestrictsTheFreshCandidates) {
    // Fresh survivors of (1, 1) are {2, 5, 7}.
    const std::initializer_list<Put> base = {{2, 1, "1"}, {3, 1, "3"}, {4, 1, "4"},
                                             {5, 1, "6"}, {6, 1, "8"}, {7, 1, "9"}};
    const struct {
        int step;
        const char* previous;
        const char* expected;
    } cases[] = {
        {3, "27", "27"}, {3, "2579", "257"}, {3, "59", "-5"},   // only 5 survives: a solved cell
        {3, "0", "257"},                                        // no list yet: fresh candidates
        {3, "", "257"},  {3, "  0", "257"},  {2, "27", "257"},  // steps 1 and 2 always compute afresh
        {1, "", "257"},
    };
    for (const auto& c : cases) {
        // Steps 0 to step - 1, the last on show: "進" computes `step`.
        std::vector<StepTexts> steps(static_cast<size_t>(c.step));
        steps.back() = testing::StepWith({{1, 1, c.previous}}, testing::StepWith(base));
        testing::Load(engine, steps);
        engine.Step();
        EXPECT_EQ(Text(c.step, 1, 1), c.expected) << "step " << c.step << " after \"" << c.previous << '"';
        EXPECT_EQ(engine.DeadCount(), 0);
    }
}

TEST_F(CandidatesTest, DeadCellIsCountedDrawnNotAndLeftEmpty) {
    const StepTexts step0 = testing::StepWith({{2, 1, "1"},
                                               {3, 1, "2"},
                                               {4, 1, "3"},
                                               {5, 1, "4"},
                                               {6, 1, "5"},
                                               {7, 1, "6"},
                                               {8, 1, "7"},
                                               {9, 1, "8"},
                                               {1, 9, "9"}});
    // Step 1 holds a text of earlier work at (1, 1).
    testing::Load(engine, {step0, testing::StepWith({{1, 1, "-4"}}, step0)});
    engine.Back();
    screen.Forget();
    engine.Step();
    EXPECT_EQ(engine.DeadCount(), 1);
    // Nothing is drawn into the cell but the empty cell of the redraw.
    EXPECT_TRUE(screen.Calls("DrawDigit 1,1 ").empty());
    EXPECT_EQ(screen.Calls("DrawCands 1,1 "), std::vector<std::string>{"DrawCands 1,1 \"\" empty"});
    EXPECT_EQ(Text(1, 1, 1), "");
    EXPECT_EQ(engine.board().at(1, 1), 0);
}

// A strike stores what is left of a list by its length: one digit is placed,
// two are a pair, more a longer list.
TEST_F(CandidatesTest, StrikeStoresWhatIsLeftByLength) {
    Load(4, {{2, 3, "17"}, {3, 3, "138"}, {4, 3, "123456789"}});
    engine.EditCell(2, 3, 1, EditAction::Strike);
    engine.EditCell(3, 3, 3, EditAction::Strike);
    engine.EditCell(4, 3, 9, EditAction::Strike);
    EXPECT_EQ(engine.board().at(2, 3), -17);
    EXPECT_EQ(Text(7, 2, 3), "-17");
    EXPECT_EQ(engine.board().at(3, 3), 0);
    EXPECT_EQ(Text(7, 3, 3), "18");
    EXPECT_EQ(Text(7, 4, 3), "12345678");
    EXPECT_EQ(screen.Calls("Draw"),
              (std::vector<std::string>{"DrawDigit 2,3 7 placed", "DrawFrame 2,3", "DrawCands 3,3 \"18\" pair",
                                        "DrawFrame 3,3", "DrawCands 4,3 \"12345678\" list", "DrawFrame 4,3"}));
}

}  // namespace
}  // namespace masume
