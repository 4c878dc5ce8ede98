// Puzzles read from text and written as text.  Most cases are texts as they
// come from other programs and web pages, in one table each for what is read
// and what is refused; every one of them is read again with CR LF and CR line
// ends and behind a BOM.  The writers are checked cell by cell against
// CellIndex, and both are read back.  A fuzz loop with a fixed seed feeds the
// reader random and mutated texts (run under the sanitizers too).
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/puzzle_line.h"
#include "files/pencil_mark_grid.h"
#include "files/puzzle_reader.h"
#include "tests/engine/puzzles.h"

namespace masume {
namespace {

// Row by row, as the newspapers print it.
const std::string kClassic(testing::kEasy);
// From qqwing, with its solution.
const std::string kQqwing = "..3.....4....657....6....28...........2....4..5.7..3..7..54..9.6...98..2.94..65.3";
// Besides being the second column of the CSV case, this is a puzzle without any open cell, which
// has to be read like the others.
const std::string kQqwingSolution = "173982654289465731546317928917634285362859147458721369721543896635198472894276513";

std::string Replaced(std::string s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
    return s;
}

// Expects a text whose line ends are bare LFs; a CR already in it would be kept and give an extra
// line end.
std::string WithLineEnds(const std::string& s, const std::string& end) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += end;
        else out += c;
    }
    return out;
}

// Null for a refusal. The pointer leads into r, so the result has to be kept in a variable for as
// long as the puzzle is used.
const TextPuzzle* Puzzle(const std::variant<TextPuzzle, TextRefusal>& r) { return std::get_if<TextPuzzle>(&r); }

std::string Describe(const std::variant<TextPuzzle, TextRefusal>& r) {
    if (const auto* p = Puzzle(r)) return "puzzle " + PuzzleLine(p->digits) + " memo \"" + p->memo + "\"";
    return "refused: " + JapaneseText(std::get<TextRefusal>(r).what);
}

// The rows spell out the classic. Of the header only the #C line becomes the memo, and the blank
// at its end is not part of the memo expected below.
const std::string kSadManSdk =
    "#ASadMan Software\n"
    "#DA classic from the newspaper\n"
    "#C新聞の名作 \n"
    "#B03-08-2006\n"
    "#SSadMan\n"
    "#LEasy\n"
    "#Uhttp://example.invalid/sudoku\n"
    "[Puzzle]\n"
    "53..7....\n"
    "6..195...\n"
    ".98....6.\n"
    "8...6...3\n"
    "4..8.3..1\n"
    "7...2...6\n"
    ".6....28.\n"
    "...419..5\n"
    "....8..79\n";

// The classic again. The separators between the boxes begin and end with a bar just as the rows
// do, so a bar at the start does not yet make a line a row.
const std::string kSimpleSudokuSs =
    "*-----------*\n"
    "|53.|.7.|...|\n"
    "|6..|195|...|\n"
    "|.98|...|.6.|\n"
    "|---+---+---|\n"
    "|8..|.6.|..3|\n"
    "|4..|8.3|..1|\n"
    "|7..|.2.|..6|\n"
    "|---+---+---|\n"
    "|.6.|...|28.|\n"
    "|...|419|..5|\n"
    "|...|.8.|.79|\n"
    "*-----------*\n";

// HoDoKu's grid of the classic after its candidates were filled in; r5c5,
// r7c6 and r8c8 hold a single candidate and so read as givens.
const std::string kHoDoKuGrid =
    ".-------------------.----------------.-------------------.\n"
    "| 5    3     124    | 26    7   2468 | 1489   1249  248  |\n"
    "| 6    247   247    | 1     9   5    | 3478   234   2478 |\n"
    "| 12   9     8      | 23    34  24   | 13457  6     247  |\n"
    ":-------------------+----------------+-------------------:\n"
    "| 8    125   1259   | 579   6   147  | 4579   2459  3    |\n"
    "| 4    25    2569   | 8     5   3    | 579    259   1    |\n"
    "| 7    15    1359   | 59    2   14   | 4589   459   6    |\n"
    ":-------------------+----------------+-------------------:\n"
    "| 139  6     134579 | 357   35  7    | 2      8     4    |\n"
    "| 23   278   237    | 4     1   9    | 36     3     5    |\n"
    "| 123  1245  12345  | 2356  8   26   | 1346   7     9    |\n"
    "'-------------------'----------------'-------------------'\n";
// A cell counts as given if it holds one digit and as open if it holds more. Row 5 of the grid, 4
// 25 2569, 8 5 3, 579 259 1, thus becomes 4..853..1, where the classic has 4..8.3..1.
const std::string kHoDoKuGivens = "53..7....6..195....98....6.8...6...34..853..17...2...6.6...7284...419.35....8..79";

// The text uses bare LFs, since Variants derives the other line ends from it. The memo is expected
// in valid UTF-8, with one replacement character for each bad byte: FF 83 81 in a #C line has to
// come back as three times EF BF BD.
struct Readable {
    const char* name;
    std::string text;
    std::string line;  // the puzzle expected, as an 81-character line
    std::string memo;
};

// The list is built on the first call and then shared by the table test and the fuzz loop, which
// mutates copies of the texts. Where a text holds more than one puzzle, the first is expected:
// cells after the 81st, the solution column of a CSV and later entries of a collection are left
// out. Titles and banners before the puzzle are skipped, even one with a line of ten underlines,
// although an underline can also stand for an open cell. A comment behind the cells or after the
// grid does not become the memo.
const std::vector<Readable>& ReadableTexts() {
    static const std::vector<Readable> cases = {
        {"line with dots", kClassic, kClassic, ""},
        {"line with zeros", Replaced(kClassic, '.', '0'), kClassic, ""},
        {"line with underlines", Replaced(kClassic, '.', '_'), kClassic, ""},
        {"line with stars", Replaced(kClassic, '.', '*'), kClassic, ""},
        {"line with x", Replaced(kClassic, '.', 'x'), kClassic, ""},
        {"line in groups of nine",
         "53..7.... 6..195... .98....6. 8...6...3 4..8.3..1 7...2...6 .6....28. ...419..5 ....8..79\n", kClassic, ""},
        {"line in blank-separated cells, blanks around",
         "  5 3 . . 7 . . . . 6 . . 1 9 5 . . . . 9 8 . . . . 6 . 8 . . . 6 . . . 3 4 . . 8 . 3 . . 1 7 . . . 2 . "
         ". . 6 . 6 . . . . 2 8 . . . . 4 1 9 . . 5 . . . . 8 . . 7 9\t\n",
         kClassic, ""},
        {"line with bars between rows",
         "|53..7....|6..195...|.98....6.|8...6...3|4..8.3..1|7...2...6|.6....28.|...419..5|....8..79|\n", kClassic, ""},
        {"HoDoKu line with a comment", kQqwing + " #1 hard (ED=7.1/1.2/1.2)\n", kQqwing, ""},
        {"qqwing csv", "Puzzle,Solution,\n" + kQqwing + "," + kQqwingSolution + ",\n", kQqwing, ""},
        {"line followed by more cells", kQqwing + kClassic + "\n", kQqwing, ""},
        {"collection with titles and comments",
         "# Collection of two, from a forum post\n"
         "\n"
         "Puzzle 1 (easy)\n" +
             kClassic + "\nPuzzle 2\n" + kQqwing + "\n",
         kClassic, "Collection of two, from a forum post"},
        {"no line end at the end", kQqwing, kQqwing, ""},
        {"banner of stars and underlines",
         "*******************************\n* Sudoku 12 - hard *\n*******************************\n__________\n" +
             kQqwing + "\n",
         kQqwing, ""},
        {"SadMan .sdk with all its # lines", kSadManSdk, kClassic, "新聞の名作"},
        {".sdk with a plain comment and zeros",
         "#  日曜の問題  \n" + Replaced(kSadManSdk.substr(kSadManSdk.find("53..")), '.', '0'), kClassic, "日曜の問題"},
        {".sdk: #C wins over an earlier plain comment, empty #C lines do not count",
         "# first\n#C\n#Csecond\n[Puzzle]\n" + kSadManSdk.substr(kSadManSdk.find("53..")), kClassic, "second"},
        {".sdk: comments after the puzzle are not its memo", kSadManSdk.substr(kSadManSdk.find("53..")) + "#Clater\n",
         kClassic, ""},
        {"Simple Sudoku .ss", kSimpleSudokuSs, kClassic, ""},
        {".ss rows only, open cells as 0 _ x",
         "|53x|_7_|xxx|\n|600|195|000|\n|.98|...|.6.|\n|8..|.6.|..3|\n|4..|8.3|..1|\n|7..|.2.|..6|\n"
         "|.6.|...|28.|\n|...|419|..5|\n|...|.8.|.79|\n",
         kClassic, ""},
        {"qqwing's readable grid",
         " . . 3 | . . . | . . 4\n . . . | . 6 5 | 7 . .\n . . 6 | . . . | . 2 8\n-------|-------|-------\n"
         " . . . | . . . | . . .\n . . 2 | . . . | . 4 .\n . 5 . | 7 . . | 3 . .\n-------|-------|-------\n"
         " 7 . . | 5 4 . | . 9 .\n 6 . . | . 9 8 | . . 2\n . 9 4 | . . 6 | 5 . 3\n\nPuzzle 2\n",
         kQqwing, ""},
        {"HoDoKu pencil-mark grid", kHoDoKuGrid, kHoDoKuGivens, ""},
        {"HoDoKu rows with uneven blanks, no frame",
         "|5 3 124|26 7 2468|1489 1249 248|\n|6 247 247|1 9 5|3478 234 2478|\n|12 9 8|23 34 24|13457 6 247|\n"
         "|8 125 1259|579 6 147|4579 2459 3|\n|4 25 2569|8 5 3|579 259 1|\n|7 15 1359|59 2 14|4589 459 6|\n"
         "|139 6 134579|357 35 7|2 8 4|\n|23 278 237|4 1 9|36 3 5|\n|123 1245 12345|2356 8 26|1346 7 9|\n",
         kHoDoKuGivens, ""},
        {"a full grid (solution)", kQqwingSolution, kQqwingSolution, ""},
        {"memo bytes that are not UTF-8", "#C\xE6\x96\xB0\xFF\x83\x81 x\n" + kClassic, kClassic,
         "\xE6\x96\xB0\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD x"},
        {"digit twice on a diagonal, Basic mode",
         "53..7....62.195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
         "53..7....62.195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", ""},
    };
    return cases;
}

// The same text with CR LF and CR line ends, and behind a UTF-8 BOM.
std::vector<std::pair<std::string, std::string>> Variants(const std::string& text) {
    return {{"LF", text},
            {"CR LF", WithLineEnds(text, "\r\n")},
            {"CR", WithLineEnds(text, "\r")},
            {"BOM", "\xEF\xBB\xBF" + text}};
}

TEST(PuzzleTextRead, ReadsEachFormWithAnyLineEnd) {
    for (const Readable& c : ReadableTexts()) {
        for (const auto& [variant, text] : Variants(c.text)) {
            // Names the table entry and the variant in each failure below, which the line number
            // of the assertion alone would not tell.
            SCOPED_TRACE(std::string(c.name) + ", " + variant);
            const auto r = ReadPuzzleText(text, false);
            const TextPuzzle* p = Puzzle(r);
            // p is dereferenced next, so a refusal has to end the test here.
            ASSERT_NE(p, nullptr) << Describe(r);
            EXPECT_EQ(PuzzleLine(p->digits), c.line);
            EXPECT_EQ(p->memo, c.memo);
        }
    }
}

// The message is compared as a whole, so a change to its wording in the reader has to be made here
// as well. Cells are named in it by row and then column, the other way round from the arguments of
// CellIndex: 1行3列 is CellIndex(3, 1).
struct Refused {
    const char* name;
    std::string text;
    bool xMode;
    std::string what;
};

// Expected when no line looks like part of a puzzle, as with an empty text, blank lines or prose.
// Once a line does look like a row, the message has to name that line or say what the grid lacks.
const std::string kUnknownForm =
    "問題として読めません。読める形は、81文字の1行、9文字ずつの9行（.sdk）、"
    "Simple Sudoku の枠付きの盤（.ss）、HoDoKu の候補付きの盤です。";

// Ends each message about a line whose number of cells fits neither the one-line form nor a row of
// nine.
const std::string kCellsNeeded = "1行の形なら81個、9行の形なら1行に9個のマスが要ります。";

// Most entries spoil a text that would be read otherwise. The row 8 12 5, 6 4 7, 9 3 has eight
// cells but nine digits; read digit by digit it would pass for a full row, so the test expects the
// reader to count the groups. In the entry with 2 at both r2c2 and r7c7 the digits are the same as
// in the last readable text: Basic mode reads them, and only X mode refuses them for the diagonal.
const std::vector<Refused>& RefusedTexts() {
    const std::string sdkRows = kSadManSdk.substr(kSadManSdk.find("53.."));
    const std::string sdkMissingRow5 = std::string(sdkRows).erase(sdkRows.find("4..8.3..1\n"), 10);
    static const std::vector<Refused> cases = {
        {"empty text", "", false, kUnknownForm},
        {"blank lines only", "\n \n\t\n", false, kUnknownForm},
        {"prose", "Dear all,\nhere is today's puzzle.\nRegards\n", false, kUnknownForm},
        {"80 cells", kClassic.substr(0, 80) + "\n", false,
         "テキストの1行目は問題の行に見えますが、マスが80個あります。" + kCellsNeeded},
        {"a letter among the cells", kClassic.substr(0, 40) + "o" + kClassic.substr(41) + "\n", false,
         "テキストの1行目は問題の行に見えますが、40個のマスの後に読めない文字があります。" + kCellsNeeded},
        {"a lone number line is not taken for a title", "2024\n" + kClassic + "\n", false,
         "テキストの1行目は問題の行に見えますが、マスが4個あります。" + kCellsNeeded},
        {".sdk row with eight cells", "53..7....\n6..195..\n", false,
         "テキストの2行目は問題の行に見えますが、マスが8個あります。" + kCellsNeeded},
        {".sdk with a row missing", sdkMissingRow5, false, "盤の行が8行しかありません（9行要ります）。"},
        {"damaged grid at the head of a collection is not mixed with the next one", sdkMissingRow5 + "\n" + sdkRows,
         false, "盤の行が8行しかありません（9行要ります）。テキストの9行目で途切れています。"},
        {".sdk row with a letter", "53..7....\n6..195...\n.98..o.6.\n", false,
         "盤の行が2行しかありません（9行要ります）。テキストの3行目で途切れています。"},
        {"whole line after a grid row", "53..7....\n" + kClassic + "\n", false,
         "盤の行が1行しかありません（9行要ります）。テキストの2行目で途切れています。"},
        {"comment inside a grid", "53..7....\n#C oops\n", false,
         "盤の行が1行しかありません（9行要ります）。テキストの2行目で途切れています。"},
        {"frame line inside a band", "|53.|.7.|...|\n|6..|195|...|\n|---+---+---|\n", false,
         "テキストの3行目の区切り線の位置が違います（その前に盤の行が2行あります。区切り線は3行ごとです）。"},
        {"HoDoKu row with a cell missing",
         std::string(kHoDoKuGrid).replace(kHoDoKuGrid.find("| 4    25    2569   |"), 21, "| 4    25           |"),
         false, "テキストの7行目は問題の行に見えますが、マスが8個あります。" + kCellsNeeded},
        {"HoDoKu row with a cell missing that still holds nine digits",
         std::string(kHoDoKuGrid).replace(kHoDoKuGrid.find("| 8 "), 58, "| 8  12  5 | 6  4  7 | 9  3  |"), false,
         "テキストの6行目は候補付きの盤の行に見えますが、マスが8個あります（9個要ります）。"},
        {"no digit at all in a line", std::string(81, '_') + "\n", false, "問題に数字が一つもありません。"},
        {"no digit at all in a grid",
         "|...|...|...|\n|...|...|...|\n|...|...|...|\n|...|...|...|\n|...|...|...|\n|...|...|...|\n"
         "|...|...|...|\n|...|...|...|\n|...|...|...|\n",
         false, "問題に数字が一つもありません。"},
        {"row of open cells short of nine inside a grid", "53..7....\n........\n", false,
         "テキストの2行目は問題の行に見えますが、マスが8個あります。" + kCellsNeeded},
        {"digit twice in a row", "537.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
         false, "1行に 7 が2つあります（1行3列と1行5列）。"},
        {"digit twice in a column", "53.47....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
         false, "4列に 4 が2つあります（1行4列と8行4列）。"},
        {"digit twice in a box", "536.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
         false, "ブロック1に 6 が2つあります（1行3列と2行1列）。"},
        {"digit three times in a row",
         "537.7...76..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", false,
         "1行に 7 が3つあります（1行3列、1行5列と1行9列）。"},
        {"digit twice on the main diagonal, X mode",
         "53..7....62.195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", true,
         "右下がりの対角線に 2 が2つあります（2行2列と7行7列）。"},
        {"digit twice on the anti-diagonal, X mode",
         "53..7....6..195....98...76.8...6...34..8.3..17...2...6.6....28..7.419..5....8..79", true,
         "右上がりの対角線に 7 が2つあります（3行7列と8行2列）。"},
        {"box in a grid written with boxes numbered left to right",
         "|...|...|...|\n|...|...|...|\n|...|...|...|\n|...|...|...|\n|...|...|..4|\n|...|...|.4.|\n"
         "|...|...|...|\n|...|...|...|\n|...|...|...|\n",
         false, "ブロック6に 4 が2つあります（5行9列と6行8列）。"},
    };
    return cases;
}

TEST(PuzzleTextRead, RefusesWithTheReason) {
    for (const Refused& c : RefusedTexts()) {
        for (const auto& [variant, text] : Variants(c.text)) {
            SCOPED_TRACE(std::string(c.name) + ", " + variant);
            const auto r = ReadPuzzleText(text, c.xMode);
            const auto* refusal = std::get_if<TextRefusal>(&r);
            ASSERT_NE(refusal, nullptr) << Describe(r);
            EXPECT_EQ(JapaneseText(refusal->what), c.what);
        }
    }
}

TEST(PuzzleTextRead, RefusesTextsOverOneMegabyte) {
    // Titles up to the limit, the puzzle last: read at the limit, refused past it.
    const std::string title = "A line of prose that is no puzzle.\n";
    std::string text;
    while (text.size() + title.size() + kClassic.size() <= kMaxPuzzleTextBytes) text += title;
    text += kClassic;
    text.append(kMaxPuzzleTextBytes - text.size(), ' ');
    ASSERT_EQ(text.size(), kMaxPuzzleTextBytes);
    EXPECT_NE(Puzzle(ReadPuzzleText(text, false)), nullptr);

    text += ' ';
    const auto r = ReadPuzzleText(text, false);
    ASSERT_TRUE(std::holds_alternative<TextRefusal>(r));
    EXPECT_EQ(JapaneseText(std::get<TextRefusal>(r).what),
              "テキストが大きすぎます（1 MB まで）。問題として読めません。");
}

TEST(PuzzleTextWrite, PencilMarkGridPadsColumnsAndWritesDeadEndsAsAllNine) {
    // Column 1 holds the digits 1-9; the other columns candidate lists of
    // different widths; the cell at column 9, row 9 has none left.
    Digits digits{};
    Candidates candidates{};
    // Digit d is bit d, and bit 0 stands for no digit: {1, 2, 3} gives binary 1110, or 14. The
    // order in the list does not matter, so {2, 1} below has to be written as 12.
    auto bits = [](std::initializer_list<int> ds) {
        std::uint16_t b = 0;
        for (int d : ds) b = static_cast<std::uint16_t>(b | (1u << d));
        return b;
    };
    for (int row = 1; row <= 9; ++row) {
        digits[CellIndex(1, row)] = static_cast<std::uint8_t>(row);
        candidates[CellIndex(1, row)] = bits({1, 2, 3});  // a digit wins over candidates
        candidates[CellIndex(2, row)] = bits({2, 1});
        // The three candidates in row 5 set the width of the whole column, so the 67 of the other
        // rows gets one blank after it.
        candidates[CellIndex(3, row)] = row == 5 ? bits({3, 4, 5}) : bits({6, 7});
        // Bit 0 is set as well in these cells and must not show: the grid is expected to hold 89
        // and nothing more.
        for (int col = 4; col <= 9; ++col)
            candidates[CellIndex(col, row)] = static_cast<std::uint16_t>(bits({8, 9}) | 1u);
    }
    // With no candidate left the cell is written as 123456789. That makes column 9 nine characters
    // wide, and its other cells need seven blanks after 89.
    candidates[CellIndex(9, 9)] = 0;

    // A box is as wide as its columns, with two blanks between them and one at each side: 1 + 1 +
    // 2 + 2 + 2 + 3 + 1 = 12 dashes for the first and 1 + 2 + 2 + 2 + 2 + 9 + 1 = 19 for the last.
    std::string expected = ".------------.------------.-------------------.\n";
    for (int row = 1; row <= 9; ++row) {
        if (row == 4 || row == 7) expected += ":------------+------------+-------------------:\n";
        expected += "| " + std::to_string(row) + "  12  " + (row == 5 ? "345" : "67 ") + " | 89  89  89 | 89  89  " +
                    (row == 9 ? "123456789" : "89       ") + " |\n";
    }
    expected += "'------------'------------'-------------------'\n";
    const std::string grid = PencilMarkGrid(digits, candidates);
    EXPECT_EQ(grid, expected);

    // Read back, the digits of column 1 are givens and every other cell is open, as it shows at
    // least two candidates. The dead end with its nine candidates has to come back as an open cell
    // too.
    const auto r = ReadPuzzleText(grid, true);
    const TextPuzzle* p = Puzzle(r);
    ASSERT_NE(p, nullptr) << Describe(r);
    EXPECT_EQ(p->digits, digits);
}

// An ASSERT cannot be used in a function that returns a value. A refusal is recorded, and the
// empty digits returned then let the caller go on to its own comparison.
Digits DigitsOf(const std::string& line) {
    const auto r = ReadPuzzleText(line, false);
    EXPECT_NE(Puzzle(r), nullptr) << Describe(r);
    return Puzzle(r) ? Puzzle(r)->digits : Digits{};
}

// qqwing puzzles and their solutions.
const std::vector<std::string> kQqwingGrids = {
    kQqwing,
    kQqwingSolution,
    "9........16.47.3.....26....32.6...17..1.3.68...49...........4.34.6.8.1.....1.....",
    "..8....2.67..3.....39.....6..1.2......59.8.1..8...3..259...7......1...6....26..85",
    "3.....2...84.72...75...6.....6....53.......2.23....46...8..........47..9.7.623...",
    "361458297984172536752936184896214753417365928235789461648591372523847619179623845",
    ".5..28...2..1....9.....6.....89..26.3.....4.1..9..5.......8165.5......43...6.....",
};

// Each puzzle goes through both written forms, the line and the pencil-mark grid, and has to come
// back with the same digits. The fixed seed makes the candidate lists the same in every run.
TEST(PuzzleTextWrite, WrittenTextsReadBack) {
    std::mt19937 random(20240611);
    for (const std::string& source : kQqwingGrids) {
        SCOPED_TRACE(source);
        const Digits digits = DigitsOf(source);
        EXPECT_EQ(PuzzleLine(digits), source);
        EXPECT_EQ(DigitsOf(PuzzleLine(digits)), digits);

        // Candidates as the board would have them, widened at random to two
        // or more so that no open cell looks like a given.
        Candidates candidates{};
        for (int cell = 0; cell < kCellCount; ++cell) {
            // Bits 1 to 9, all the digits.
            std::uint16_t left = 0x3FE;
            // Strikes out the digits of the cells that share a row, column or box with this one.
            // An open peer has digit 0 and clears bit 0, which is not set anyway.
            for (int k = 0; k < kPeers[cell].basic; ++k)
                left = static_cast<std::uint16_t>(left & ~(1u << digits[kPeers[cell].cell[k]]));
            // Adds random digits until there are at least two, since a lone candidate would read
            // as a given. After that it goes on with a chance of one in four per round; a digit
            // drawn may be in the list already.
            while (std::popcount(left & 0x3FEu) < 2 || random() % 4 == 0)
                left = static_cast<std::uint16_t>(left | (1u << (1 + random() % 9)));
            // Cells with a digit get a list as well; the grid has to show the digit and not the
            // list.
            candidates[cell] = left;
        }
        const auto r = ReadPuzzleText(PencilMarkGrid(digits, candidates), false);
        const TextPuzzle* p = Puzzle(r);
        ASSERT_NE(p, nullptr) << Describe(r) << "\n" << PencilMarkGrid(digits, candidates);
        EXPECT_EQ(p->digits, digits);
    }
}

// No text, however damaged, crashes the reader, makes it loop, or gets a
// puzzle through that breaks a unit.
void ExpectSound(const std::string& text, bool xMode) {
    const auto r = ReadPuzzleText(text, xMode);
    if (const auto* refusal = std::get_if<TextRefusal>(&r)) {
        EXPECT_FALSE(JapaneseText(refusal->what).empty()) << text;
        return;
    }
    const TextPuzzle& p = std::get<TextPuzzle>(r);
    bool anyDigit = false;
    for (std::uint8_t d : p.digits) {
        ASSERT_LE(d, 9) << text;
        anyDigit = anyDigit || d != 0;
    }
    EXPECT_TRUE(anyDigit) << text;
    for (int u = 0; u < UnitCount(xMode); ++u) {
        std::array<int, 10> seen{};
        for (int cell : kUnits[u].cells) {
            if (p.digits[cell] != 0) {
                ASSERT_EQ(++seen[p.digits[cell]], 1) << text;
            }
        }
    }
    EXPECT_EQ(p.memo.find_first_of("\r\n"), std::string::npos);
}

TEST(PuzzleTextRead, FuzzedTextsAreReadOrRefusedSoundly) {
    std::mt19937 random(81);
    // n must not be 0, because it is the divisor.
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    // Characters of the readable forms, the BOM and a three-byte UTF-8 letter, drawn byte by byte
    // so that broken sequences arise too. The NUL is added separately, because a string made from
    // a literal ends at the first NUL.
    const std::string alphabet = std::string("123456789 0._*x|-+:'#C[]\n\r\tPuzle\xEF\xBB\xBF\xE3\x81\x82") + '\0';
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // From 0 to 399 bytes, so the empty text can come up and there is room for a line of 81
        // cells. About one byte in sixteen is drawn from all 256 values.
        const size_t length = pick(400);
        for (size_t k = 0; k < length; ++k)
            text += random() % 16 == 0 ? static_cast<char>(random()) : alphabet[pick(alphabet.size())];
        ExpectSound(text, i % 2 == 0);
    }
    // Texts made of random characters seldom come near a puzzle. Readable ones with one to four
    // edits get further into the reader, where a single missing or extra byte matters.
    for (const Readable& c : ReadableTexts()) {
        for (int i = 0; i < 1500; ++i) {
            std::string text = c.text;
            for (int edits = 1 + static_cast<int>(pick(4)); edits > 0; --edits) {
                // An earlier edit may have emptied the text. Position 0 then keeps pick from
                // dividing by zero and is still valid for the insert, which can fill the text
                // again.
                const size_t at = text.empty() ? 0 : pick(text.size());
                const char ch = random() % 2 ? alphabet[pick(alphabet.size())] : static_cast<char>(random());
                switch (random() % 4) {
                    case 0:
                        if (!text.empty()) text[at] = ch;
                        break;
                    case 1: text.insert(at, 1, ch); break;
                    case 2:
                        // Takes one to twelve bytes, or what is left up to the end; twelve is
                        // enough to remove a whole row of nine with its line end.
                        if (!text.empty()) text.erase(at, 1 + pick(12));
                        break;
                    default:
                        text = text.substr(0, at);  // cut short, as a partial copy
                        break;
                }
            }
            ExpectSound(text, i % 2 == 1);
        }
    }
}

// One line as the window reads its 81-character form, which masume-analyze
// reads every input line by: where reading stops, and how many cells came.
TEST(ReadLineCells, StopsAfterThe81stCellOrAtTheFirstCharacterThatIsNoCell) {
    const std::string line(81, '.');
    struct Case {
        std::string text;
        int count;
        std::size_t stop;
    };
    // The stop is the index of the first character not read, so it differs from the count as soon
    // as blanks or bars are passed over. In the third case the first 15 characters hold 7 cells
    // and 8 blanks and bars; 74 dots complete the 81 cells, and 15 + 74 = 89 is the stop. In the
    // case with the letter a, reading ends at index 40 with the cells before it kept.
    const Case cases[] = {
        {line, 81, 81},
        {line + "123 # more", 81, 81},
        {"5 3 . | x _ * 0" + line.substr(7), 81, 89},
        {line.substr(0, 40) + "a" + line.substr(40), 40, 40},
        {line.substr(0, 80), 80, 80},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const LineCells read = ReadLineCells(c.text);
        EXPECT_EQ(read.count, c.count) << c.text;
        EXPECT_EQ(read.stop, c.stop) << c.text;
    }
    const LineCells digits = ReadLineCells("5 3 . | x _ * 0" + line.substr(7));
    EXPECT_EQ(digits.digits[CellIndex(1, 1)], 5);
    EXPECT_EQ(digits.digits[CellIndex(2, 1)], 3);
    // The characters . x _ * and 0 all stand for an open cell and give 0, while the bar between
    // them takes no column.
    for (int col = 3; col <= 9; ++col) EXPECT_EQ(digits.digits[CellIndex(col, 1)], 0);
}

// The first unit in unit order that holds a digit twice, with its cells;
// the diagonals count only in X mode.
TEST(FindDuplicateDigit, FirstUnitInOrderWithItsCells) {
    // The corners (1, 1) and (9, 9) share no row, column or box, only a diagonal, so the same
    // digits are a duplicate in X mode and none in Basic mode.
    Digits d{};
    d[CellIndex(1, 1)] = 4;
    d[CellIndex(9, 9)] = 4;
    EXPECT_FALSE(FindDuplicateDigit(d, false).has_value());
    const auto diagonal = FindDuplicateDigit(d, true);
    ASSERT_TRUE(diagonal.has_value());
    EXPECT_EQ(diagonal->unit, kFirstDiagonalUnit);
    EXPECT_EQ(diagonal->digit, 4);
    EXPECT_EQ(diagonal->cells, (std::vector<int>{CellIndex(1, 1), CellIndex(9, 9)}));
    // The diagonal still holds its two 4s, but rows come before diagonals in unit order and only
    // one unit is reported. The cells listed are those of that row, so (1, 1) is no longer among
    // them.
    d[CellIndex(5, 9)] = 4;  // row 9 now comes first
    const auto row = FindDuplicateDigit(d, true);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->unit, RowUnit(9));
    EXPECT_EQ(row->cells, (std::vector<int>{CellIndex(5, 9), CellIndex(9, 9)}));
}

}  // namespace
}  // namespace masume
