// The two file formats, read and written as bytes.
//
// Problem file (.mzd), 11 lines ending in CR LF (LF or CR alone is read too):
//   lines 1-9   row r: nine right-aligned three-character fields, columns 1
//               to 9, separated by "," (35 characters): "  5, -3,-17,  0,..."
//   line 10     "X" for X mode, otherwise "B"
//   line 11     the memo, in CP932
//
// Step file (.mzt), 2 + 10 x (N + 1) lines:
//   line 1      mode letter, ",", N (the last step stored): "B,12"
//   line 2      the memo, in CP932
//   per step k = 0..N: a line with k, then nine row lines of nine History
//               texts, each followed by ",": "5,-3,-17,246,24,18,16,68,-9,"
//
// The readers check the whole file before anything is taken from it: a
// damaged file is refused with the first line that is wrong and what is
// wrong, never half read.  They read no more lines than the format holds (11,
// or the blocks the header counts), so a huge file costs no more than a
// proper one.  A memo is written as one line: CR and LF in it become blanks.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/history.h"
#include "files/lines.h"

namespace masume {

struct FileError {
    int line = 0;   // 1-based; 0 when the file as a whole cannot be read
    UserText what;  // a key of the translation system
};

struct Problem {
    StepTexts cells;  // as read, blank-padded ("  5")
    bool xMode = false;
    std::string memo;  // UTF-8
};

struct StepRecord {
    bool xMode = false;
    std::string memo;              // UTF-8
    std::vector<StepTexts> steps;  // steps 0 to N
};

std::variant<Problem, FileError> ReadProblemFile(LineSource& lines);
std::variant<StepRecord, FileError> ReadStepFile(LineSource& lines);
std::variant<Problem, FileError> ReadProblemFile(std::string_view bytes);
std::variant<StepRecord, FileError> ReadStepFile(std::string_view bytes);
// The same, from a file; one that cannot be opened or read, or is no regular
// file, is refused with line 0 and the reason.
std::variant<Problem, FileError> OpenProblemFile(const std::string& path);
std::variant<StepRecord, FileError> OpenStepFile(const std::string& path);

// board: the 81 Board values, column first; memoCp932: the memo already in
// the file's code page.
std::string WriteProblemFile(const std::array<int, 81>& board, bool xMode, std::string_view memoCp932);
// steps 0 to N, written verbatim.
std::string WriteStepFile(const std::vector<StepTexts>& steps, bool xMode, std::string_view memoCp932);

}  // namespace masume
