// One number for a candidate (a cell and a digit), and one for a fact about
// it (the candidate true or false), wherever the analysis keeps a table over
// every candidate of the grid or queues candidates as plain numbers.  The
// digit takes the last decimal place, so that index 10 * cell + digit reads
// as the cell and the digit; digit 0 is never used.
#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace masume::analysis {

inline constexpr int kCandidateIndexCount = kCellCount * 10;
constexpr int CandidateIndex(int cell, int digit) { return cell * 10 + digit; }
constexpr int CellOfCandidate(int index) { return index / 10; }
constexpr int DigitOfCandidate(int index) { return index % 10; }

// A fact's cell, digit and truth as one number, as inner nets name parents.
inline constexpr int kFactCodeCount = kCandidateIndexCount * 2;
constexpr std::uint16_t FactCode(int cell, int digit, bool on) {
    return static_cast<std::uint16_t>(CandidateIndex(cell, digit) * 2 + (on ? 1 : 0));
}
constexpr int CellOfFact(int code) { return CellOfCandidate(code / 2); }
constexpr int DigitOfFact(int code) { return DigitOfCandidate(code / 2); }
constexpr bool IsOnFact(int code) { return code % 2 == 1; }

}  // namespace masume::analysis
