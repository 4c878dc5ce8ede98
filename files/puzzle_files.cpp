#include "files/puzzle_files.h"

#include "engine/cell_code.h"
#include "engine/geometry.h"
#include "files/codepage.h"

namespace masume {

namespace {

std::string Quoted(std::string_view bytes) {
    std::string q(1, '"');
    q += QuoteFromFile(bytes);
    q += '"';
    return q;
}

constexpr char kContext[] = "Files";

UserText Of(const char* key, std::vector<TextArg> args = {}) { return {kContext, key, std::move(args)}; }

// Checks the field of column `col`; nullopt when it is good.
std::optional<UserText> CheckField(int col, std::string_view field, bool listsAllowed) {
    if (field.empty()) return std::nullopt;
    const auto v = ParseCellInt(field);
    if (!v)
        return Of(QT_TRANSLATE_NOOP("Files", "%1 列目の値 %2 は整数ではありません。"),
                  {std::to_string(col), Quoted(field)});
    if (IsBoardCode(*v)) return std::nullopt;
    if (listsAllowed && IsCandidateList(field)) return std::nullopt;
    return Of(QT_TRANSLATE_NOOP("Files", "%1 列目の値 %2 はマスの値ではありません。"),
              {std::to_string(col), Quoted(field)});
}

// A memo line goes into a file as one line, whatever it holds: CR and LF
// would end it early and shift every line after it.
std::string OneLine(std::string_view memo) {
    std::string line(memo);
    // Working byte by byte is sound in CP932: the second byte of a two-byte character is never as
    // low as CR or LF. The length stays the same, so CR LF becomes two blanks.
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

}  // namespace

std::variant<Problem, FileError> ReadProblemFile(LineSource& lines) {
    // Every one of the 11 lines must be there (an empty line is a line): a
    // file cut short, a download broken off, is no puzzle of fewer givens.
    // Lines after the 11th are never read.
    std::string line;
    bool failed = false, ended = false;
    const auto next = [&]() -> std::string_view {
        const auto l = lines.Next();
        if (!l && lines.failed()) failed = true;
        ended = !l;
        line = l.value_or(std::string_view());
        return line;
    };
    const auto cut = [](int lineNo, const char* what, std::vector<TextArg> args = {}) {
        return FileError{lineNo, Of(what, std::move(args))};
    };
    Problem p;
    for (int row = 1; row <= 9; ++row) {
        const std::string_view text = next();
        if (failed) return FileError{0, lines.error()};
        if (ended)
            return cut(row, QT_TRANSLATE_NOOP("Files", "ファイルが途中で終わっています（盤の %1 行目がありません）。"),
                       {std::to_string(row)});
        for (int col = 1; col <= 9; ++col) {
            // Field c is characters 4c-3 to 4c-1; a short line leaves it short.
            const size_t start = static_cast<size_t>(4 * col - 4);
            const std::string_view field = start < text.size() ? text.substr(start, 3) : std::string_view();
            if (auto e = CheckField(col, field, false)) return FileError{row, std::move(*e)};
            p.cells[CellIndex(col, row)] = std::string(field);
        }
    }
    p.xMode = next() == "X";
    if (failed) return FileError{0, lines.error()};
    if (ended) return cut(10, QT_TRANSLATE_NOOP("Files", "ファイルが途中で終わっています（モードの行がありません）。"));
    p.memo = MemoFromFile(next());
    if (failed) return FileError{0, lines.error()};
    if (ended) return cut(11, QT_TRANSLATE_NOOP("Files", "ファイルが途中で終わっています（メモの行がありません）。"));
    return p;
}

std::variant<StepRecord, FileError> ReadStepFile(LineSource& lines) {
    int lineNo = 0;
    std::optional<std::string_view> line;
    const auto next = [&] {
        ++lineNo;
        line = lines.Next();
        return line.has_value();
    };
    const auto failure = [&](UserText what) {
        // A read failure is no fault of the file's contents.
        if (lines.failed()) return FileError{0, lines.error()};
        return FileError{lineNo, std::move(what)};
    };

    StepRecord r;
    next();
    const std::string_view header = line.value_or(std::string_view());
    if (header.size() < 3)
        return failure(Of(QT_TRANSLATE_NOOP("Files", "見出し %1 に手順数がありません。"), {Quoted(header)}));
    r.xMode = header[0] == 'X';
    const auto count = ParseCellInt(header.substr(2));
    if (!count || *count < 0 || *count > kMaxStep)
        return FileError{1, Of(QT_TRANSLATE_NOOP("Files", "手順数 %1 は 0 から 100 の整数ではありません。"),
                               {Quoted(header.substr(2))})};

    const UserText missing =
        Of(QT_TRANSLATE_NOOP("Files", "ファイルが途中で終わっています（手順 %1 まであるはずです）。"),
           {std::to_string(*count)});
    if (!next() && lines.failed()) return failure(missing);
    r.memo = MemoFromFile(line.value_or(std::string_view()));

    r.steps.resize(static_cast<size_t>(*count) + 1);
    for (StepTexts& step : r.steps) {
        if (!next()) return failure(missing);
        if (!ParseCellInt(*line))
            return FileError{lineNo,
                             Of(QT_TRANSLATE_NOOP("Files", "手順番号 %1 は整数ではありません。"), {Quoted(*line)})};
        for (int row = 1; row <= 9; ++row) {
            if (!next()) return failure(missing);
            std::string_view text = *line;
            for (int col = 1; col <= 9; ++col) {
                const size_t comma = text.find(',');
                if (comma == std::string_view::npos)
                    return FileError{lineNo, Of(QT_TRANSLATE_NOOP("Files", "区切りの「,」が 9 個ありません。"))};
                const std::string_view field = text.substr(0, comma);
                if (auto e = CheckField(col, field, true)) return FileError{lineNo, std::move(*e)};
                step[CellIndex(col, row)] = std::string(field);
                text.remove_prefix(comma + 1);
            }
        }
    }
    return r;
}

std::variant<Problem, FileError> ReadProblemFile(std::string_view bytes) {
    TextLines lines(bytes);
    // The argument is a LineSource, so this calls the reader above and not itself. The result owns
    // its strings and outlives lines.
    return ReadProblemFile(lines);
}

std::variant<StepRecord, FileError> ReadStepFile(std::string_view bytes) {
    TextLines lines(bytes);
    return ReadStepFile(lines);
}

std::variant<Problem, FileError> OpenProblemFile(const std::string& path) {
    FileLines lines;
    if (!lines.Open(path)) return FileError{0, lines.error()};
    return ReadProblemFile(lines);
}

std::variant<StepRecord, FileError> OpenStepFile(const std::string& path) {
    FileLines lines;
    if (!lines.Open(path)) return FileError{0, lines.error()};
    return ReadStepFile(lines);
}

std::string WriteProblemFile(const std::array<int, 81>& board, bool xMode, std::string_view memoCp932) {
    std::string out;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            std::string field = std::to_string(board[CellIndex(col, row)]);
            // The reader finds fields by position, so each must be exactly three characters wide:
            // 5 becomes "  5" and -17 stays. A longer value would shift the rest of its row.
            if (field.size() < 3) field.insert(0, 3 - field.size(), ' ');
            out += field;
            if (col < 9) out += ',';
        }
        out += "\r\n";
    }
    out += xMode ? "X\r\n" : "B\r\n";
    out += OneLine(memoCp932);
    out += "\r\n";
    return out;
}

std::string WriteStepFile(const std::vector<StepTexts>& steps, bool xMode, std::string_view memoCp932) {
    std::string out;
    out += xMode ? "X," : "B,";
    // steps must hold at least step 0; an empty vector would write -1, which ReadStepFile refuses.
    out += std::to_string(static_cast<int>(steps.size()) - 1);
    out += "\r\n";
    out += OneLine(memoCp932);
    out += "\r\n";
    for (size_t k = 0; k < steps.size(); ++k) {
        out += std::to_string(k);
        out += "\r\n";
        for (int row = 1; row <= 9; ++row) {
            for (int col = 1; col <= 9; ++col) {
                // Texts go out unpadded, because the step reader splits at commas. A comma follows
                // the ninth one as well, as that reader requires.
                out += steps[k][CellIndex(col, row)];
                out += ',';
            }
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace masume
