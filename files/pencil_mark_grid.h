// HoDoKu's pencil-mark grid as text: the writer behind 「候補付きでコピー」.
// files/puzzle_reader.h reads it back.
#pragma once

#include <string>

#include "engine/digits.h"

namespace masume {

// HoDoKu's pencil-mark grid, which HoDoKu and ReadPuzzleText read back: a
// cell's digit where it holds one, otherwise its candidates in ascending order
// (bit d of candidates[cell] set = digit d possible; bit 0 and bits above 9 are
// ignored).  Each column is padded to its longest entry; lines end in '\n'.
//
// Two cases the form cannot hold faithfully:
//   - an open cell with no candidate (a dead end) is written with all nine,
//     123456789, so the grid stays well formed and the cell reads back open;
//   - an open cell with a single candidate is written as that digit and so
//     reads back as a given (HoDoKu does the same).
std::string PencilMarkGrid(const Digits& digits, const Candidates& candidates);

}  // namespace masume
