// Puzzles read from plain text: the reader behind paste and the import of
// .sdk, .ss and .txt files.  No window work here: the caller hands in the
// text (UTF-8) and shows a refusal in a message box.  (The writers behind
// copy are engine/puzzle_line.h and files/pencil_mark_grid.h.)
//
// ReadPuzzleText reads the first puzzle of a text in one of four forms:
//   - the 81-character line, row by row: digits 1-9, and 0 . _ * x for an
//     open cell; blanks (and |) between cells are ignored, and so is whatever
//     follows the 81st cell (a comment, a rating, the next puzzles of the line);
//   - nine lines of nine such characters (.sdk), after any # lines (SadMan's
//     #A #C #D #B #L #S #U, plain "# text") and a [Puzzle] line;
//   - Simple Sudoku's framed grid (.ss): rows like |.3.|4..|...|, with or
//     without the *-----* and |---+---+---| lines;
//   - HoDoKu's pencil-mark grid: rows of nine blank-separated digit runs
//     between | bars, framed by .---.---. :---+---: '---'---' lines; a run of
//     one digit is a given, a longer run an open cell.
// Blanks and | inside a row, and frame lines between bands, are accepted in
// any of the grid forms, so forum grids (". . . | 4 . . | . . .",
// "------+-------+------") read too.
//
// What is skipped, and why it is safe: before the puzzle, blank lines, #
// lines, [Puzzle] and title lines are skipped.  A title is a line with fewer
// than nine cell characters before its first other character ("Puzzle 12",
// "1. Easy"), or a decoration: open-cell characters only ("*****", "_____"),
// neither nine nor 81 of them.  A line that looks like part of a puzzle (nine
// or more cell characters first, or nothing but cell characters, blanks and
// |, with a digit) is never skipped: if it is not a whole 81-cell line or a
// row of nine, the text is refused and the message says how many cells that
// line holds.  A grid's
// rows must follow each other; only frame lines may stand between them, and
// only between bands.  So a damaged puzzle at the head of a collection is
// refused rather than silently mixed with the next one.
//
// Refused, each with a Japanese message naming what is wrong: texts over
// kMaxPuzzleTextBytes; texts in none of the forms (the message lists them);
// lines with the wrong number of cells (the message gives the count); grids
// with fewer than nine rows; a puzzle with no digit at all (an underline or a
// row of dots in a text is not a puzzle); a digit twice in a row, column or
// box, or a diagonal when xMode is true (the message names the digit, the
// unit and the cells).
//
// The memo is the text of the first #C line before the puzzle, else of the
// first "# " line; trimmed; bytes that are not UTF-8 become U+FFFD.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/digits.h"
#include "engine/user_text.h"

namespace masume {

struct TextPuzzle {
    Digits digits{};   // the givens
    std::string memo;  // UTF-8; from an .sdk comment, else empty
};

struct TextRefusal {
    UserText what;  // for a message box, a key of the translation system
};

// Larger texts are refused before they are looked at.
inline constexpr std::size_t kMaxPuzzleTextBytes = std::size_t{1} << 20;

// Reads the first puzzle of a text (UTF-8; a UTF-8 BOM is skipped; lines may
// end in CR LF, LF or CR).  xMode adds the two diagonals to the duplicate check.
std::variant<TextPuzzle, TextRefusal> ReadPuzzleText(std::string_view text, bool xMode);

// One line in the 81-character form, read as ReadPuzzleText reads it: cell
// characters from the start (1-9, and 0 . _ * x for an open cell), blanks
// and | between them skipped, up to the 81st cell; whatever follows that is
// not looked at.  The command-line analyser reads each input line so.
struct LineCells {
    Digits digits{};       // the cells read; a whole puzzle when count == 81
    int count = 0;         // cells read, at most 81
    std::size_t stop = 0;  // where reading stopped: after the 81st cell, or at the character that is no cell
};
LineCells ReadLineCells(std::string_view line);

// The first unit, in unit order (rows, columns, boxes, then the diagonals
// when xMode is true), that holds a digit twice: the digit and its cells.
struct DuplicateDigit {
    int unit = 0;
    int digit = 0;
    std::vector<int> cells;  // in the unit's order
};
std::optional<DuplicateDigit> FindDuplicateDigit(const Digits& digits, bool xMode);

}  // namespace masume
