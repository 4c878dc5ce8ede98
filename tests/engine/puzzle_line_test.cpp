// The 81-character line: row by row, so that the cell order (column first)
// never leaks into the text.
#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "engine/puzzle_line.h"

namespace masume {
namespace {

TEST(PuzzleLine, IsRowByRow) {
    Digits digits{};
    digits[CellIndex(2, 1)] = 7;  // column 2, row 1: second character
    digits[CellIndex(1, 2)] = 4;  // column 1, row 2: tenth character
    digits[CellIndex(9, 9)] = 9;
    digits[CellIndex(5, 5)] = 12;  // not a digit: open
    const std::string line = PuzzleLine(digits);
    ASSERT_EQ(line.size(), 81u);
    EXPECT_EQ(line, ".7.......4......................................................................9");
}

TEST(PuzzleLine, RoundTripInReadingOrder) {
    const std::string line = "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";
    const std::optional<Digits> d = ReadPuzzleLine(line);
    ASSERT_TRUE(d);
    EXPECT_EQ((*d)[CellIndex(2, 1)], 8);  // row 1, column 2
    EXPECT_EQ((*d)[CellIndex(1, 2)], 1);  // row 2, column 1
    EXPECT_EQ(PuzzleLine(*d), line);
    EXPECT_FALSE(ReadPuzzleLine(line.substr(1)));
    EXPECT_FALSE(ReadPuzzleLine(line.substr(1) + "x"));
}

}  // namespace
}  // namespace masume
