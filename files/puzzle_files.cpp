#include "files/puzzle_files.h"

#include "engine/cell_code.h"
#include "engine/history.h"
#include "files/codepage.h"

namespace masume {

namespace {

// The file's lines without their CR LF or LF.  A last line without an end is
// a line too; lines beyond the end read as empty.
class Lines {
public:
    explicit Lines(std::string_view bytes) {
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find('\n', start);
            if (end == std::string_view::npos) end = bytes.size();
            std::string_view line = bytes.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines_.push_back(line);
            start = end + 1;
        }
    }
    std::string_view operator[](size_t i) const { return i < lines_.size() ? lines_[i] : std::string_view(); }
    size_t size() const { return lines_.size(); }

private:
    std::vector<std::string_view> lines_;
};

std::string Quoted(std::string_view s) {
    std::string q(1, '"');
    q += s;
    q += '"';
    return q;
}

// Checks one field; returns an empty text when it is good.
std::string CheckField(std::string_view field, bool listsAllowed) {
    if (field.empty()) return {};
    const auto v = ParseCellInt(field);
    if (!v) return "値 " + Quoted(field) + " は整数ではありません。";
    if (IsBoardCode(*v)) return {};
    if (listsAllowed && IsCandidateList(field)) return {};
    return "値 " + Quoted(field) + " はマスの値ではありません。";
}

std::string Cell(int col) { return std::to_string(col) + " 列目の"; }

}  // namespace

std::variant<Problem, FileError> ReadProblemFile(std::string_view bytes) {
    const Lines lines(bytes);
    Problem p;
    for (int row = 1; row <= 9; ++row) {
        const std::string_view line = lines[static_cast<size_t>(row - 1)];
        for (int col = 1; col <= 9; ++col) {
            // Field c is characters 4c-3 to 4c-1; a short line leaves it short.
            const size_t start = static_cast<size_t>(4 * col - 4);
            const std::string_view field = start < line.size() ? line.substr(start, 3) : std::string_view();
            if (std::string e = CheckField(field, false); !e.empty()) return FileError{row, Cell(col) + e};
            p.cells[static_cast<size_t>((col - 1) * 9 + (row - 1))] = std::string(field);
        }
    }
    p.xMode = lines[9] == "X";
    p.memo = MemoFromFile(lines[10]);
    return p;
}

std::variant<StepRecord, FileError> ReadStepFile(std::string_view bytes) {
    const Lines lines(bytes);
    StepRecord r;
    const std::string_view header = lines[0];
    if (header.size() < 3) return FileError{1, "見出し " + Quoted(header) + " に手順数がありません。"};
    r.xMode = header[0] == 'X';
    const auto count = ParseCellInt(header.substr(2));
    if (!count || *count < 0 || *count > kMaxStep)
        return FileError{1, "手順数 " + Quoted(header.substr(2)) + " は 0 から 100 の整数ではありません。"};
    r.memo = MemoFromFile(lines[1]);

    const size_t blocks = static_cast<size_t>(*count) + 1;
    if (lines.size() < 2 + 10 * blocks)
        return FileError{static_cast<int>(lines.size()) + 1,
                         "ファイルが途中で終わっています（手順 " + std::to_string(blocks - 1) + " まであるはずです）。"};
    r.steps.resize(blocks);
    for (size_t k = 0; k < blocks; ++k) {
        const size_t first = 2 + 10 * k;
        if (!ParseCellInt(lines[first]))
            return FileError{static_cast<int>(first) + 1, "手順番号 " + Quoted(lines[first]) + " は整数ではありません。"};
        for (int row = 1; row <= 9; ++row) {
            const int lineNo = static_cast<int>(first) + row + 1;
            std::string_view line = lines[first + static_cast<size_t>(row)];
            for (int col = 1; col <= 9; ++col) {
                const size_t comma = line.find(',');
                if (comma == std::string_view::npos)
                    return FileError{lineNo, "区切りの「,」が 9 個ありません。"};
                const std::string_view field = line.substr(0, comma);
                if (std::string e = CheckField(field, true); !e.empty()) return FileError{lineNo, Cell(col) + e};
                r.steps[k][static_cast<size_t>((col - 1) * 9 + (row - 1))] = std::string(field);
                line.remove_prefix(comma + 1);
            }
        }
    }
    return r;
}

std::string WriteProblemFile(const std::array<int, 81>& board, bool xMode, std::string_view memoCp932) {
    std::string out;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            std::string field = std::to_string(board[static_cast<size_t>((col - 1) * 9 + (row - 1))]);
            if (field.size() < 3) field.insert(0, 3 - field.size(), ' ');
            out += field;
            if (col < 9) out += ',';
        }
        out += "\r\n";
    }
    out += xMode ? "X\r\n" : "B\r\n";
    out += memoCp932;
    out += "\r\n";
    return out;
}

std::string WriteStepFile(const std::vector<StepTexts>& steps, bool xMode, std::string_view memoCp932) {
    std::string out;
    out += xMode ? "X," : "B,";
    out += std::to_string(static_cast<int>(steps.size()) - 1);
    out += "\r\n";
    out += memoCp932;
    out += "\r\n";
    for (size_t k = 0; k < steps.size(); ++k) {
        out += std::to_string(k);
        out += "\r\n";
        for (int row = 1; row <= 9; ++row) {
            for (int col = 1; col <= 9; ++col) {
                out += steps[k][static_cast<size_t>((col - 1) * 9 + (row - 1))];
                out += ',';
            }
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace masume
