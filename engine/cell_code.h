// Cell codes: how one cell of the 9x9 grid is written as an integer (Board)
// and as text (History).
//
//   0            open cell (text "0", empty, or a candidate list)
//   1 .. 9       given digit
//   -1 .. -9     solved digit d, coded -d
//   -11 .. -19   digit d placed by the user, coded -(d+10)
//   "27", "1357" candidate list: 2 to 9 ascending digits; Board holds 0
//
// History keeps texts verbatim, so a step 0 read from a problem file keeps its
// blank-padded fields ("  5", " -5") until a step rewrites the cell.
//
// A set of candidates is a bit set, bit d for digit d (engine/digits.h).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/digits.h"
#include "engine/user_text.h"

namespace masume {

// A History text that is not a cell code.  History refuses to hold one, so
// a command never meets one; the file readers report it with its line.
// It carries its message as a key of the translation system; what() is the
// Japanese text.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(UserText text) : std::runtime_error(JapaneseText(text)), text_(std::move(text)) {}
    const UserText& text() const { return text_; }

private:
    UserText text_;
};

// The digit a code carries: given 5, solved -5 and placed -15 all carry 5.
constexpr int CodeDigit(int code) {
    const int a = code < 0 ? -code : code;
    return a <= 9 ? a : a - 10;
}

// Signed decimal integer with optional leading blanks and an optional minus
// sign; nothing may follow the digits.  Empty text, blanks only, a trailing
// blank, or a value beyond nine digits give nullopt.
std::optional<long> ParseCellInt(std::string_view text);

// Two to nine strictly ascending digits 1 to 9, nothing else.
bool IsCandidateList(std::string_view text);

// True for the Board values of the cell-code table.
bool IsBoardCode(long value);

// The Board value of a History text: empty text -> 0; a value of 10 or more
// (a candidate list) -> 0; a cell code -> itself.  Anything else throws
// DecodeError.
int DecodeCellText(std::string_view text);

// DecodeCellText that reports failure as nullopt instead of throwing.
std::optional<int> TryDecodeCellText(std::string_view text);

// The text of a cell code ("-15", "7", "0"), without blanks.
std::string_view CodeText(int code);

// The candidate text of a set ("27", "1357"): its digits in ascending order.
std::string_view CandidateText(CandidateSet set);

// The digits 1 to 9 that occur in a text.
CandidateSet CandidatesIn(std::string_view text);

}  // namespace masume
