// The two file formats, read and written as bytes.
//
// Problem file (.mzd), 11 lines ending in CR LF (a bare LF is read too):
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
// damaged file is refused with the line and what is wrong, never half read.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/history.h"

namespace masume {

struct FileError {
    int line = 0;  // 1-based; 0 when the file as a whole is wrong
    std::string what;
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

std::variant<Problem, FileError> ReadProblemFile(std::string_view bytes);
std::variant<StepRecord, FileError> ReadStepFile(std::string_view bytes);

// board: the 81 Board values, column first; memoCp932: the memo already in
// the file's code page.
std::string WriteProblemFile(const std::array<int, 81>& board, bool xMode, std::string_view memoCp932);
// steps 0 to N, written verbatim.
std::string WriteStepFile(const std::vector<StepTexts>& steps, bool xMode, std::string_view memoCp932);

}  // namespace masume
