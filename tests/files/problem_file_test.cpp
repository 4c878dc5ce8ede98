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

// Short lines and empty lines read as empty cells; every one of the 11
// lines must be there.
TEST(ProblemFile, EmptyLinesAndShortLinesReadAsEmpty) {
    const struct {
        std::string bytes;
        bool x;
        std::string memo;
        std::string cell11;
    } cases[] = {
        {"  5, -3\n\n\n\n\n\n\n\n\nX\n\n", true, "", "  5"},
        {std::string(9, '\n') + "x\nm", false, "m", ""},
        {std::string(9, '\n') + " X\n\n", false, "", ""},
        {std::string(9, '\n') + "X \n\r\n", false, "", ""},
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

// A file cut short (a broken download, an empty file) is refused, naming
// the first line that is missing, rather than read as a puzzle of fewer
// givens.
TEST(ProblemFile, CutFilesAreRefusedNamingTheMissingLine) {
    std::string whole = testing::kProblemFile;
    const struct {
        std::string bytes;
        int line;
        std::string what;
    } cases[] = {
        {"", 1, "ファイルが途中で終わっています（盤の 1 行目がありません）。"},
        {whole.substr(0, whole.find("\r\n") + 2), 2, "ファイルが途中で終わっています（盤の 2 行目がありません）。"},
        {"  5\n\n\n", 4, "ファイルが途中で終わっています（盤の 4 行目がありません）。"},
        {std::string(9, '\n'), 10, "ファイルが途中で終わっています（モードの行がありません）。"},
        {std::string(9, '\n') + "X", 11, "ファイルが途中で終わっています（メモの行がありません）。"},
        {std::string(9, '\n') + "X\r\n", 11, "ファイルが途中で終わっています（メモの行がありません）。"},
    };
    for (const auto& c : cases) {
        const auto r = ReadProblemFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<FileError>(r)) << c.bytes;
        EXPECT_EQ(std::get<FileError>(r).line, c.line) << c.bytes;
        EXPECT_EQ(JapaneseText(std::get<FileError>(r).what), c.what) << c.bytes;
    }
}

TEST(ProblemFile, CharactersAfterTheNinthFieldAreIgnored) {
    const auto r = ReadProblemFile("  1,  2,  3,  4,  5,  6,  7,  8,  9 trailing\n" + std::string(8, '\n') + "B\n\n");
    ASSERT_TRUE(std::holds_alternative<Problem>(r));
    EXPECT_EQ(Cell(std::get<Problem>(r), 9, 1), "  9");
}

}  // namespace
}  // namespace masume
