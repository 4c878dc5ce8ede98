#include <gtest/gtest.h>

#include "files/puzzle_files.h"
#include "tests/files/fixtures.h"

namespace masume {
namespace {

const std::string& Cell(const StepTexts& s, int col, int row) { return s[CellIndex(col, row)]; }

TEST(StepFile, ReadsTheHandWrittenFileVerbatim) {
    for (const std::string& bytes : {testing::StepFile(), testing::WithLf(testing::StepFile())}) {
        const auto r = ReadStepFile(bytes);
        ASSERT_TRUE(std::holds_alternative<StepRecord>(r)) << JapaneseText(std::get<FileError>(r).what);
        const StepRecord& rec = std::get<StepRecord>(r);
        EXPECT_FALSE(rec.xMode);
        EXPECT_EQ(rec.memo, "abc");
        ASSERT_EQ(rec.steps.size(), 2u);
        EXPECT_EQ(Cell(rec.steps[0], 1, 1), "  5");
        EXPECT_EQ(Cell(rec.steps[0], 2, 1), " -3");
        EXPECT_EQ(Cell(rec.steps[1], 4, 1), "246");
        EXPECT_EQ(Cell(rec.steps[1], 9, 1), "-9");
        EXPECT_EQ(Cell(rec.steps[1], 1, 2), "");
        EXPECT_EQ(Cell(rec.steps[1], 9, 9), "0");
    }
}

TEST(StepFile, WritesTheSameBytesAndReadsThemBack) {
    const StepRecord rec = std::get<StepRecord>(ReadStepFile(testing::StepFile()));
    EXPECT_EQ(WriteStepFile(rec.steps, false, "abc"), testing::StepFile());
    // The memo is handed over as Shift_JIS bytes and comes back from the reader as UTF-8.
    const auto again = ReadStepFile(WriteStepFile(rec.steps, true, "\x83\x81\x83\x82"));
    ASSERT_TRUE(std::holds_alternative<StepRecord>(again));
    EXPECT_EQ(std::get<StepRecord>(again).steps, rec.steps);
    EXPECT_TRUE(std::get<StepRecord>(again).xMode);
    EXPECT_EQ(std::get<StepRecord>(again).memo, "メモ");
}

TEST(StepFile, StepZeroAloneIsTwelveLines) {
    // Header, memo, step number and nine rows make the 12 lines, even with every cell blank.
    const std::string bytes = WriteStepFile(std::vector<StepTexts>(1), false, "");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 12);
    EXPECT_EQ(bytes.substr(0, 9), "B,0\r\n\r\n0\r");
    EXPECT_EQ(bytes.substr(9, 12), "\n,,,,,,,,,\r\n");
}

TEST(StepFile, OnlyTheOrderOfTheBlocksCounts) {
    std::string s = "x,2\nmemo\n";
    // Repeated and skipped numbers must still give three steps, in file order.
    for (const char* number : {"7", "7", "9"}) {
        s += std::string(number) + "\n";
        for (int row = 1; row <= 9; ++row) s += std::string(number) + ",0,0,0,0,0,0,0,0,\n";
    }
    const auto r = ReadStepFile(s);
    ASSERT_TRUE(std::holds_alternative<StepRecord>(r));
    const StepRecord& rec = std::get<StepRecord>(r);
    EXPECT_FALSE(rec.xMode) << "only an upper-case X selects X";
    ASSERT_EQ(rec.steps.size(), 3u);
    EXPECT_EQ(Cell(rec.steps[1], 1, 1), "7");
    EXPECT_EQ(Cell(rec.steps[2], 1, 1), "9");
}

TEST(StepFile, CharactersAfterTheNinthCommaAreIgnored) {
    std::string s = "X,0\n\n0\n";
    for (int row = 1; row <= 9; ++row) s += "1,2,3,4,5,6,7,8,9,rest, of it\n";
    const auto r = ReadStepFile(s);
    ASSERT_TRUE(std::holds_alternative<StepRecord>(r));
    EXPECT_TRUE(std::get<StepRecord>(r).xMode);
    EXPECT_EQ(Cell(std::get<StepRecord>(r).steps[0], 9, 5), "9");
}

}  // namespace
}  // namespace masume
