// Reading and writing puzzles as text.  The reader looks at the text one line
// at a time: each line is classified on its own (blank, # comment, section,
// frame, whole 81-cell line, grid row, damaged puzzle line, other), and a
// small loop decides what the sequence of lines means.  Every step moves
// forward through the text, so no input can make it loop or read past its end.
#include "files/puzzle_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "files/lines.h"
#include "files/utf8.h"

namespace masume {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

constexpr const char* kUnknownForm =
    QT_TRANSLATE_NOOP("PuzzleText",
                      "問題として読めません。読める形は、81文字の1行、9文字ずつの9行（.sdk）、"
                      "Simple Sudoku の枠付きの盤（.ss）、HoDoKu の候補付きの盤です。");
constexpr const char* kTooLarge =
    QT_TRANSLATE_NOOP("PuzzleText", "テキストが大きすぎます（1 MB まで）。問題として読めません。");
constexpr const char* kNoDigit = QT_TRANSLATE_NOOP("PuzzleText", "問題に数字が一つもありません。");

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// 1-9 for a digit, 0 for an open cell, -1 for any other character.
int CellValue(char c) {
    if (c >= '1' && c <= '9') return c - '0';
    switch (c) {
        case '0':
        case '.':
        case '_':
        case '*':
        case 'x': return 0;
        default: return -1;
    }
}

bool IsCellChar(char c) { return CellValue(c) >= 0; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Num(int n) { return std::to_string(n); }
TextRefusal Refuse(const char* key, std::vector<TextArg> args = {}) {
    return TextRefusal{{"PuzzleText", key, std::move(args)}};
}

enum class LineKind {
    Blank,
    Comment,     // # ...
    Section,     // [Puzzle]
    Frame,       // *-----*, |---+---|, .---.---., :---+---:, '---'---', ------+------
    Decoration,  // ****, ____: open cells only, blanks and |, but neither 9 nor 81
    WholeLine,   // 81 cells or more before any other character
    Row,         // nothing but cells, blanks and |, at least one cell
    Damaged,     // 9 to 80 cells, then some other character
    Other,       // a title or any other text
};

bool IsFrame(std::string_view t) {
    bool dash = false;
    for (char c : t) {
        if (c == '-' || c == '=') {
            dash = true;
        } else if (!IsBlank(c) && c != '+' && c != '*' && c != '.' && c != ':' && c != '\'' && c != '|') {
            return false;
        }
    }
    return dash;  // a puzzle line never holds a dash
}

bool IsSectionLine(std::string_view t) {
    constexpr std::string_view kSection = "[puzzle]";
    if (t.size() != kSection.size()) return false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = (t[i] >= 'A' && t[i] <= 'Z') ? static_cast<char>(t[i] - 'A' + 'a') : t[i];
        if (c != kSection[i]) return false;
    }
    return true;
}

// The number of cell characters before the first character that is neither a
// cell nor a blank, counted up to a whole line's 81.
int LeadingCells(std::string_view t) {
    int n = 0;
    for (char c : t) {
        if (IsCellChar(c)) {
            if (++n == kCellCount) break;
        } else if (!IsBlank(c)) {
            break;
        }
    }
    return n;
}

// t is trimmed.
LineKind Classify(std::string_view t, int leadingCells) {
    if (t.empty()) return LineKind::Blank;
    if (t.front() == '#') return LineKind::Comment;
    if (IsSectionLine(t)) return LineKind::Section;
    if (IsFrame(t)) return LineKind::Frame;
    bool rowChars = true;
    bool anyDigit = false;
    int cells = 0;
    for (char c : t) {
        const int v = CellValue(c);
        if (v < 0 && !IsBlank(c) && c != '|') rowChars = false;
        if (v >= 0 && cells <= kCellCount) ++cells;
        if (v > 0) anyDigit = true;
    }
    if (rowChars && !anyDigit && cells > 0 && cells != 9 && cells != kCellCount) return LineKind::Decoration;
    if (leadingCells >= kCellCount) return LineKind::WholeLine;
    if (rowChars && cells > 0) return LineKind::Row;
    return leadingCells >= 9 ? LineKind::Damaged : LineKind::Other;
}

struct GridRow {
    std::array<std::uint8_t, 9> cells{};
    bool candidateRuns = false;  // a cell written as several digits: HoDoKu's grid
    bool nineRuns = false;       // readable as HoDoKu's row: nine runs of digits 1-9
    int runCount = 0;
    int line = 0;
};

// A row line read two ways: as nine cell characters (blanks and | ignored:
// .sdk, .ss and forum rows) and as nine blank-separated runs of digits
// (HoDoKu's pencil marks).  Runs win when some run has several digits, since
// then the line cannot be nine single characters.  On failure, `count` is
// the number of cells the line holds, in the way it seems to be written.
struct RowReading {
    std::optional<GridRow> row;
    int count = 0;      // on failure
    int charCount = 0;  // cell characters in the line
};

RowReading ReadRow(std::string_view t, int line) {
    GridRow row;
    row.line = line;
    std::array<std::uint8_t, 9> chars{};
    int charCount = 0;
    for (char c : t) {
        const int v = CellValue(c);
        if (v < 0) continue;
        if (charCount < 9) chars[charCount] = static_cast<std::uint8_t>(v);
        ++charCount;
    }
    std::array<std::uint8_t, 9> runs{};
    bool allDigits = true;
    bool multi = false;
    size_t i = 0;
    while (i < t.size()) {
        if (IsBlank(t[i]) || t[i] == '|') {
            ++i;
            continue;
        }
        const size_t start = i;
        bool digits = true;
        for (; i < t.size() && !IsBlank(t[i]) && t[i] != '|'; ++i)
            if (t[i] < '1' || t[i] > '9') digits = false;
        const size_t length = i - start;
        allDigits = allDigits && digits;
        multi = multi || length > 1;
        if (row.runCount < 9 && digits && length == 1) runs[row.runCount] = static_cast<std::uint8_t>(t[start] - '0');
        ++row.runCount;
    }
    row.nineRuns = allDigits && row.runCount == 9;
    if (row.nineRuns && multi) {
        row.cells = runs;
        row.candidateRuns = true;
        return {row, 0, charCount};
    }
    if (charCount == 9) {
        row.cells = chars;
        return {row, 0, charCount};
    }
    const bool looksLikeRuns = allDigits && multi && row.runCount >= 4;
    return {std::nullopt, looksLikeRuns ? row.runCount : charCount, charCount};
}

TextRefusal WrongCellCount(int line, int count) {
    return Refuse(QT_TRANSLATE_NOOP("PuzzleText",
                                    "テキストの%1行目は問題の行に見えますが、マスが%2個あります。"
                                    "1行の形なら81個、9行の形なら1行に9個のマスが要ります。"),
                  {Num(line), Num(count)});
}

TextRefusal TextAfterCells(int line, int count) {
    return Refuse(QT_TRANSLATE_NOOP("PuzzleText",
                                    "テキストの%1行目は問題の行に見えますが、%2個のマスの後に読めない文字があります。"
                                    "1行の形なら81個、9行の形なら1行に9個のマスが要ります。"),
                  {Num(line), Num(count)});
}

TextRefusal ShortGrid(int rows, int line) {
    if (line > 0)
        return Refuse(
            QT_TRANSLATE_NOOP("PuzzleText",
                              "盤の行が%1行しかありません（9行要ります）。テキストの%2行目で途切れています。"),
            {Num(rows), Num(line)});
    return Refuse(QT_TRANSLATE_NOOP("PuzzleText", "盤の行が%1行しかありません（9行要ります）。"), {Num(rows)});
}

// Bytes that are not UTF-8 become U+FFFD and control characters blanks, so
// the memo can go into a text field and a file as it is.
std::string CleanMemo(std::string_view s) {
    std::string out;
    while (!s.empty()) {
        const size_t length = Utf8SequenceLength(s);
        if (length == 1) {
            const char c = s[0];
            out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
        } else if (length > 1) {
            out.append(s.substr(0, length));
        } else {
            out.append(kReplacementCharacter);
        }
        s.remove_prefix(length > 0 ? length : 1);
    }
    return out;
}

// The first #C line's text, else the first "# " line's; empty ones do not count.
class MemoFinder {
public:
    void Take(std::string_view comment) {
        if (comment.size() < 2) return;
        if (comment[1] == 'C' && !sdkComment_) {
            const std::string_view text = Trim(comment.substr(2));
            if (!text.empty()) sdkComment_ = text;
        } else if (IsBlank(comment[1]) && !plainComment_) {
            const std::string_view text = Trim(comment.substr(1));
            if (!text.empty()) plainComment_ = text;
        }
    }
    std::string Memo() const {
        if (sdkComment_) return CleanMemo(*sdkComment_);
        if (plainComment_) return CleanMemo(*plainComment_);
        return {};
    }

private:
    std::optional<std::string_view> sdkComment_;
    std::optional<std::string_view> plainComment_;
};

// The refusal of a digit twice in a unit, naming the cells.
TextRefusal DuplicateRefusal(const DuplicateDigit& duplicate) {
    return Refuse(QT_TRANSLATE_NOOP("PuzzleText", "%1に %2 が%3つあります（%4）。"),
                  {UnitRef{duplicate.unit}, Num(duplicate.digit), Num(static_cast<int>(duplicate.cells.size())),
                   CellListRef{duplicate.cells}});
}

}  // namespace

std::variant<TextPuzzle, TextRefusal> ReadPuzzleText(std::string_view text, bool xMode) {
    if (text.size() > kMaxPuzzleTextBytes) return Refuse(kTooLarge);
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());

    MemoFinder memo;
    std::array<GridRow, 9> rows{};
    int rowCount = 0;
    std::optional<Digits> whole;
    TextLines lines(text);
    while (!whole && rowCount < 9) {
        const std::optional<std::string_view> next = lines.Next();
        if (!next) break;
        const std::string_view t = Trim(*next);
        const int line = lines.number();
        const int leading = LeadingCells(t);
        LineKind kind = Classify(t, leading);
        if (kind == LineKind::Damaged) return TextAfterCells(line, leading);
        if (kind == LineKind::Decoration && rowCount > 0) kind = LineKind::Row;  // inside a grid, a damaged row
        if (kind == LineKind::Row) {
            RowReading r = ReadRow(t, line);
            if (r.row) {
                rows[rowCount++] = *r.row;
                continue;
            }
            if (r.charCount < kCellCount) return WrongCellCount(line, r.count);
            kind = LineKind::WholeLine;  // a whole line with | between some cells
        }
        if (rowCount == 0) {
            // Before the puzzle: skip what is not one.
            if (kind == LineKind::Comment) memo.Take(t);
            if (kind == LineKind::WholeLine) whole = ReadLineCells(t).digits;
            continue;
        }
        // Inside a grid: only frame lines between bands.
        if (kind == LineKind::Frame && rowCount % 3 == 0) continue;
        if (kind == LineKind::Frame)
            return Refuse(QT_TRANSLATE_NOOP("PuzzleText",
                                            "テキストの%1行目の区切り線の位置が違います（その前に盤の行が%2行あります。"
                                            "区切り線は3行ごとです）。"),
                          {Num(line), Num(rowCount)});
        return ShortGrid(rowCount, line);
    }

    TextPuzzle puzzle;
    if (whole) {
        puzzle.digits = *whole;
    } else if (rowCount == 9) {
        bool candidateGrid = false;
        for (const GridRow& row : rows) candidateGrid = candidateGrid || row.candidateRuns;
        for (const GridRow& row : rows)
            if (candidateGrid && !row.nineRuns)
                return Refuse(
                    QT_TRANSLATE_NOOP(
                        "PuzzleText",
                        "テキストの%1行目は候補付きの盤の行に見えますが、マスが%2個あります（9個要ります）。"),
                    {Num(row.line), Num(row.runCount)});
        for (int row = 1; row <= 9; ++row)
            for (int col = 1; col <= 9; ++col) puzzle.digits[CellIndex(col, row)] = rows[row - 1].cells[col - 1];
    } else if (rowCount > 0) {
        return ShortGrid(rowCount, 0);
    } else {
        return Refuse(kUnknownForm);
    }

    bool anyDigit = false;
    for (std::uint8_t d : puzzle.digits) anyDigit = anyDigit || d != 0;
    if (!anyDigit) return Refuse(kNoDigit);
    if (auto duplicate = FindDuplicateDigit(puzzle.digits, xMode)) return DuplicateRefusal(*duplicate);
    puzzle.memo = memo.Memo();
    return puzzle;
}

LineCells ReadLineCells(std::string_view line) {
    LineCells read;
    std::size_t at = 0;
    for (; at < line.size() && read.count < kCellCount; ++at) {
        const int v = CellValue(line[at]);
        if (v >= 0) read.digits[CellAtLinePosition(read.count++)] = static_cast<std::uint8_t>(v);
        else if (!IsBlank(line[at]) && line[at] != '|') break;
    }
    read.stop = at;
    return read;
}

std::optional<DuplicateDigit> FindDuplicateDigit(const Digits& digits, bool xMode) {
    for (int u = 0; u < UnitCount(xMode); ++u) {
        const Unit& unit = kUnits[u];
        std::array<int, 10> seen{};
        for (int cell : unit.cells) ++seen[digits[cell]];
        for (int cell : unit.cells) {
            const int d = digits[cell];
            if (d == 0 || seen[d] < 2) continue;
            DuplicateDigit duplicate{u, d, {}};
            for (int other : unit.cells)
                if (digits[other] == d) duplicate.cells.push_back(other);
            return duplicate;
        }
    }
    return std::nullopt;
}

}  // namespace masume
