/*
 * Checks that a problem file is read and written byte for byte, and what is accepted when parts of
 * it are absent. Reading keeps each cell as the text of its field, padding included, while writing
 * starts from plain numbers and has to arrive at the exact bytes of the fixture. Lines and fields
 * that are not there read as empty instead of being refused.
 */
#include <gtest/gtest.h>

#include "files/puzzle_files.h"
#include "tests/files/fixtures.h"

namespace masume {
namespace {

// Column first, then row, both counted from 1.
const std::string& Cell(const Problem& p, int col, int row) { return p.cells[CellIndex(col, row)]; }

TEST(ProblemFile, ReadsTheHandWrittenFileWithItsBlanks) {
    for (const std::string& bytes : {testing::kProblemFile, testing::WithLf(testing::kProblemFile)}) {
        const auto r = ReadProblemFile(bytes);
        ASSERT_TRUE(std::holds_alternative<Problem>(r));
        const Problem& p = std::get<Problem>(r);
        EXPECT_EQ(Cell(p, 1, 1), "  5");
        EXPECT_EQ(Cell(p, 2, 1), " -3");
        EXPECT_EQ(Cell(p, 3, 1), "-17");
        EXPECT_EQ(Cell(p, 4, 1), "  0");
        EXPECT_EQ(Cell(p, 9, 9), "  9");
        EXPECT_TRUE(p.xMode);
        EXPECT_EQ(p.memo, "メモ");
    }
}

TEST(ProblemFile, WritesTheSameBytes) {
    std::array<int, 81> board{};
    board[CellIndex(1, 1)] = 5;
    board[CellIndex(2, 1)] = -3;
    board[CellIndex(3, 1)] = -17;
    board[CellIndex(9, 9)] = 9;
    // The memo goes in as CP932 bytes, whereas reading gives it back in UTF-8.
    EXPECT_EQ(WriteProblemFile(board, true, "\x83\x81\x83\x82"), testing::kProblemFile);
}

TEST(ProblemFile, ShortFilesReadAsEmpty) {
    const struct {
        std::string bytes;
        bool x;
        std::string memo;
        std::string cell11;
    } cases[] = {
        {"", false, "", ""},
        {"  5\n", false, "", "  5"},
        {"  5, -3\n\n\n\n\n\n\n\n\nX", true, "", "  5"},
        {std::string(9, '\n') + "x\nm", false, "m", ""},
        {std::string(9, '\n') + " X\n", false, "", ""},
        {std::string(9, '\n') + "X \n", false, "", ""},
        {std::string(9, '\n') + "X\r\nmemo\r\nextra line\r\n", true, "memo", ""},
    };
    for (const auto& c : cases) {
        const auto r = ReadProblemFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<Problem>(r)) << c.bytes;
        const Problem& p = std::get<Problem>(r);
        EXPECT_EQ(p.xMode, c.x) << c.bytes;
        EXPECT_EQ(p.memo, c.memo) << c.bytes;
        EXPECT_EQ(Cell(p, 1, 1), c.cell11) << c.bytes;
        EXPECT_EQ(Cell(p, 9, 9), "") << c.bytes;
    }
}

TEST(ProblemFile, CharactersAfterTheNinthFieldAreIgnored) {
    const auto r = ReadProblemFile("  1,  2,  3,  4,  5,  6,  7,  8,  9 trailing\n");
    ASSERT_TRUE(std::holds_alternative<Problem>(r));
    EXPECT_EQ(Cell(std::get<Problem>(r), 9, 1), "  9");
}

}  // namespace
}  // namespace masume
