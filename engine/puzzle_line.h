// The usual text form of a puzzle: 81 characters, row by row from the top,
// each row left to right; a digit for a given and '.' for an open cell.  The
// clipboard, the command-line analyser, test sets and benchmarks use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/digits.h"

namespace masume {

// '.' also for any value outside 1 to 9.  No line end.
std::string PuzzleLine(const Digits& digits);

// Exactly 81 characters, each a digit 1 to 9 or '0' or '.' for an open
// cell; nullopt for anything else.  (Pasted and imported text, with its many
// forms, goes through files/puzzle_reader.h.)
std::optional<Digits> ReadPuzzleLine(std::string_view line);

}  // namespace masume
