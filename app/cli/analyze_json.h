// masume-analyze's parsing and formatting, apart from main() so the tests
// can drive it: the options, one input line to one JSON object, one
// generated puzzle to one output line, and the usage text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/generate.h"
#include "analysis/solution_path.h"
#include "engine/digits.h"
#include "words/words.h"

namespace masume::cli {

enum class OutputForm : std::uint8_t { Json, Line };

struct Options {
    bool xMode = false;
    bool steps = false;
    int jobs = 0;        // 0: one per core
    long firstLine = 1;  // the number the first input line gets (a piece of a larger input)
    // --explain ja|en: each step of the trace with its sentence in that language.
    std::optional<words::Language> explain;
    // --generate N: make puzzles instead of reading them.
    std::optional<long> generate;
    int level = 3;
    // --technique NAME (instead of --level): practice puzzles whose solve
    // uses that technique and nothing harder (analysis/practice.h).
    std::optional<analysis::Technique> technique;
    analysis::Symmetry symmetry = analysis::Symmetry::Rotate180;
    std::optional<std::uint64_t> seed;  // without --seed, main() takes one from the clock
    OutputForm form = OutputForm::Json;
    // --why rRcC=D: the reason for that candidate at the givens ("why").
    std::optional<analysis::CellDigit> why;
    // --booklet FILE.pdf
    std::string booklet;
    int perPage = 4;
    bool bookletSolutions = false;
    // --se-rating: each booklet heading adds the puzzle's estimate on Sudoku
    // Explainer's scale ("SE 7.2").
    bool bookletSeRating = false;
    // --path FILE.html: the first puzzle read, its whole solution path as a
    // page (app/path_page.h), in the language of --explain, else Japanese.
    std::string path;
    bool help = false;
    bool version = false;
};

// The error names the argument that is wrong.
std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args);
// What is wrong with --first-line for an input of `lineCount` lines, known
// only once it is read: a number that the last line's would go past the
// largest "line" (a long) has room for.  Empty when nothing is.
std::string FirstLineError(const Options& options, std::size_t lineCount);

// Every option and every output field (--help).
std::string Usage();
inline constexpr const char* kUsageLine =
    "usage: masume-analyze [--mode B|X] [--steps [--explain ja|en]] [--path FILE.html] [--jobs N] < puzzles\n"
    "       masume-analyze --generate N [--level L] [--mode B|X] [--symmetry S] [--seed K] [--format json|line]\n"
    "       (either with [--booklet FILE.pdf [--per-page 1|2|4|6] [--solutions] [--se-rating]];\n"
    "       --help tells more)";

std::string JsonString(std::string_view s);  // quoted and escaped

// What a puzzle of the output is, for the booklet.
struct PuzzleOut {
    Digits puzzle{};
    Digits solution{};
    int level = 0;
    std::optional<std::uint64_t> seed;
    double seRating = 0;  // the estimate on Sudoku Explainer's scale (made puzzles: with --se-rating only)
};

struct LineResult {
    std::string text;                 // the output line, without its end
    std::optional<PuzzleOut> puzzle;  // a puzzle with one solution
    // With --path, for a line that holds a puzzle: its solution path, from
    // the same solve as its trace.
    std::optional<analysis::SolutionPath> path;
};

// The result for input line number `lineNo`, or nullopt for a line to skip
// (blank, or a comment starting with '#').  The line has no line end.
std::optional<LineResult> AnalyzeInputLine(std::string_view line, long lineNo, const Options& options);
// The same, its text only (tests).
std::optional<std::string> AnalyzeLine(std::string_view line, long lineNo, const Options& options);

// The puzzle of --generate made from `seed`, as its output line (with
// --technique, a practice puzzle whose JSON adds "hardest").
LineResult GenerateLine(std::uint64_t seed, const Options& options);

// The lines of an input: a UTF-8 byte-order mark at its start is skipped;
// CR LF, LF and CR alone end lines.
std::vector<std::string_view> InputLines(std::string_view text);

}  // namespace masume::cli
