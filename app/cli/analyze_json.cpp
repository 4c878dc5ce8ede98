// One puzzle line in, one JSON line out.  The objects are written by hand:
// the shapes are fixed and small, and the program stays free of libraries.
#include "app/cli/analyze_json.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>

#include "analysis/analysis.h"
#include "analysis/practice.h"
#include "analysis/rating.h"
#include "analysis/se_rating.h"
#include "analysis/why.h"
#include "engine/geometry.h"
#include "engine/puzzle_line.h"
#include "files/lines.h"
#include "files/puzzle_reader.h"

namespace masume::cli {
namespace {

using analysis::CellDigit;

// The text starts as the lone bracket, so a length over 1 means that an entry stands before and a
// comma is due. An empty list gives [].
std::string CellDigits(const std::vector<CellDigit>& v) {
    std::string s = "[";
    for (const CellDigit& cd : v) {
        if (s.size() > 1) s += ", ";
        s += "{\"r\": " + std::to_string(RowOf(cd.cell)) + ", \"c\": " + std::to_string(ColOf(cd.cell)) +
             ", \"d\": " + std::to_string(cd.digit) + "}";
    }
    return s + "]";
}

// The message goes through JsonString because it may quote a character of the input, such as a
// double quote, that would end the JSON string early.
std::string Error(long lineNo, const std::string& what) {
    return "{\"line\": " + std::to_string(lineNo) + ", \"error\": " + JsonString(what) + "}";
}

std::string Micros(double micros) { return std::to_string(static_cast<long long>(micros + 0.5)); }

// Names a single byte: printable ASCII in quotes, anything else in hex, so the first byte of a
// longer UTF-8 character shows as, say, 0xE3.
std::string CharacterName(char ch) {
    // A plain char may be signed; without the cast the byte 0xE3 would be negative and print as a
    // longer hex number.
    const unsigned char u = static_cast<unsigned char>(ch);
    if (u >= 0x20 && u < 0x7F) return std::string("'") + ch + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", u);
    return hex;
}

// "digit 5 given 2 times in row 1: r1c2, r1c7"
std::string DuplicateReason(const DuplicateDigit& duplicate) {
    std::string s = "digit " + std::to_string(duplicate.digit) + " given " + std::to_string(duplicate.cells.size()) +
                    " times in " + words::UnitName(duplicate.unit, words::Language::English) + ":";
    for (size_t i = 0; i < duplicate.cells.size(); ++i)
        s += std::string(i ? ", " : " ") + words::CellName(duplicate.cells[i], words::Language::English);
    return s;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

constexpr const char* kTechniqueExpected = "a technique as \"hardest\" names it, from those --help lists for the mode";

// Succeeds only if the whole text is one number that fits the type: "", " 5", "+5" and "12x" fail,
// as does a minus sign for an unsigned type. On "12x" out has already been set to 12, so callers
// must give up when this returns false.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && at == end;
}

// "r5c3=7" (R and C in either case): row 5, column 3, digit 7.
std::optional<CellDigit> ParseCandidate(const std::string& text) {
    const auto digitAt = [&](size_t i) { return text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0; };
    if (text.size() != 6 || (text[0] != 'r' && text[0] != 'R') || (text[2] != 'c' && text[2] != 'C') ||
        text[4] != '=' || !digitAt(1) || !digitAt(3) || !digitAt(5))
        return std::nullopt;
    return CellDigit{CellIndex(digitAt(3), digitAt(1)), digitAt(5)};
}

std::string CandidateName(const CellDigit& cd) {
    return "r" + std::to_string(RowOf(cd.cell)) + "c" + std::to_string(ColOf(cd.cell)) + "=" + std::to_string(cd.digit);
}

// The "why" field: the reason for the candidate at the givens, with plain
// elimination's candidates (as --help describes it).
std::string WhyField(const Digits& givens, bool xMode, const CellDigit& candidate) {
    analysis::Position start;
    start.xMode = xMode;
    start.digits = givens;
    const auto begin = std::chrono::steady_clock::now();
    const analysis::CandidateWhy why = analysis::WhyCandidate(givens, start, candidate);
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    std::string json = "{\"candidate\": \"" + CandidateName(candidate) + "\"";
    switch (why.kind) {
        case analysis::WhyKind::Removable: json += ", \"removable\": true"; break;
        case analysis::WhyKind::SolutionDigit: json += ", \"removable\": false"; break;
        case analysis::WhyKind::Unexplained: json += ", \"removable\": true, \"answer\": \"no reason found\""; break;
        case analysis::WhyKind::NotACandidate: json += ", \"answer\": \"not a candidate\""; break;
        // The givens with plain elimination's candidates always agree with
        // a solution, so only the puzzle can be unsound; no stop is asked for.
        case analysis::WhyKind::Unsound:
        case analysis::WhyKind::Stopped:
            json += why.verdict == analysis::Verdict::MultipleSolutions ? ", \"answer\": \"several solutions\""
                                                                        : ", \"answer\": \"no solution\"";
            break;
    }
    if (why.step)
        json += ", \"technique\": " + JsonString(analysis::TechniqueId(why.step->technique)) +
                ", \"place\": " + CellDigits(why.step->placements) + ", \"remove\": " + CellDigits(why.step->removals);
    return json + ", \"micros\": " + Micros(micros) + "}";
}

}  // namespace

std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args) {
    Options o;
    bool levelGiven = false, techniqueGiven = false, symmetryGiven = false, seedGiven = false, formGiven = false,
         perPageGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const auto flag = [&](bool& field) {
            if (value) return "'" + name + "' takes no value";
            field = true;
            return std::string();
        };
        std::string error;
        if (name == "--steps") {
            error = flag(o.steps);
        } else if (name == "--solutions") {
            error = flag(o.bookletSolutions);
        } else if (name == "--se-rating") {
            error = flag(o.bookletSeRating);
        } else if (name == "--help" || name == "-h") {
            error = flag(o.help);
        } else if (name == "--version") {
            error = flag(o.version);
        } else {
            static const char* const kWithValue[] = {
                "--mode",    "--jobs",     "--generate", "--level",      "--symmetry",  "--seed", "--format",
                "--booklet", "--per-page", "--explain",  "--first-line", "--technique", "--path", "--why"};
            if (std::find(std::begin(kWithValue), std::end(kWithValue), name) == std::end(kWithValue))
                return "unknown option '" + args[i] + "'";
            if (!value) {
                if (i + 1 >= args.size()) return "'" + name + "' needs a value";
                value = args[++i];
            }
            const std::string& v = *value;
            const auto bad = [&](const char* expected) {
                return "bad value '" + v + "' for " + name + " (expected " + expected + ")";
            };
            if (name == "--mode") {
                if (v == "B" || v == "b") o.xMode = false;
                else if (v == "X" || v == "x") o.xMode = true;
                else return bad("B or X");
            } else if (name == "--jobs") {
                if (!ParseNumber(v, o.jobs) || o.jobs < 1 || o.jobs > 1024) return bad("a number from 1 to 1024");
            } else if (name == "--generate") {
                long n = 0;
                if (!ParseNumber(v, n) || n < 0) return bad("a number of puzzles, 0 or more");
                o.generate = n;
            } else if (name == "--level") {
                if (!ParseNumber(v, o.level) || o.level < analysis::kLowestLevel || o.level > analysis::kHighestLevel)
                    return bad("a level from 1 to 6");
                levelGiven = true;
            } else if (name == "--technique") {
                o.technique = analysis::TechniqueWithId(v);
                if (!o.technique) return bad(kTechniqueExpected);
                techniqueGiven = true;
            } else if (name == "--symmetry") {
                const auto s = analysis::SymmetryNamed(v);
                if (!s) return bad("none, rotate180, mirror or diagonal");
                o.symmetry = *s;
                symmetryGiven = true;
            } else if (name == "--seed") {
                std::uint64_t seed = 0;
                if (!ParseNumber(v, seed)) return bad("a number from 0 to 18446744073709551615");
                o.seed = seed;
                seedGiven = true;
            } else if (name == "--format") {
                if (v == "json") o.form = OutputForm::Json;
                else if (v == "line") o.form = OutputForm::Line;
                else return bad("json or line");
                formGiven = true;
            } else if (name == "--booklet") {
                if (v.empty()) return bad("a file name");
                o.booklet = v;
            } else if (name == "--per-page") {
                if (!ParseNumber(v, o.perPage) ||
                    (o.perPage != 1 && o.perPage != 2 && o.perPage != 4 && o.perPage != 6))
                    return bad("1, 2, 4 or 6");
                perPageGiven = true;
            } else if (name == "--explain") {
                o.explain = words::LanguageFromCode(v);
                if (!o.explain) return bad("ja or en");
            } else if (name == "--path") {
                if (v.empty()) return bad("a file name");
                o.path = v;
            } else if (name == "--first-line") {
                if (!ParseNumber(v, o.firstLine) || o.firstLine < 1) return bad("a line number, 1 or more");
            } else if (name == "--why") {
                o.why = ParseCandidate(v);
                if (!o.why) return bad("rRcC=D: a row, a column and a digit, each 1 to 9");
            }
        }
        if (!error.empty()) return error;
    }
    // With --path alone, --explain names the page's language.
    if (o.explain && !o.steps && o.path.empty()) return std::string("'--explain' needs '--steps'");
    if (!o.generate) {
        if (levelGiven) return std::string("'--level' needs '--generate'");
        if (techniqueGiven) return std::string("'--technique' needs '--generate'");
        if (symmetryGiven) return std::string("'--symmetry' needs '--generate'");
        if (seedGiven) return std::string("'--seed' needs '--generate'");
        if (formGiven) return std::string("'--format' needs '--generate'");
    } else if (o.steps) {
        return std::string("'--steps' is for analysing puzzles read, not with '--generate'");
    } else if (o.why) {
        return std::string("'--why' is for analysing puzzles read, not with '--generate'");
    } else if (!o.path.empty()) {
        return std::string("'--path' is for a puzzle read, not with '--generate'");
    }
    if (o.technique) {
        if (levelGiven) return std::string("'--technique' and '--level' both choose what to make: give one of them");
        // The mode may come after the technique, so this waits for the end.
        if (!analysis::PracticeOffered(*o.technique, o.xMode))
            return "bad value '" + std::string(analysis::TechniqueId(*o.technique)) + "' for --technique in " +
                   (o.xMode ? "X" : "B") + " mode (expected " + kTechniqueExpected + ")";
    }
    if (o.booklet.empty()) {
        if (perPageGiven) return std::string("'--per-page' needs '--booklet'");
        if (o.bookletSolutions) return std::string("'--solutions' needs '--booklet'");
        if (o.bookletSeRating) return std::string("'--se-rating' needs '--booklet'");
    }
    return o;
}

std::string FirstLineError(const Options& options, std::size_t lineCount) {
    if (lineCount == 0) return {};
    constexpr long kLargest = std::numeric_limits<long>::max();
    const std::size_t after = lineCount - 1;  // lines after the first
    if (after <= static_cast<std::size_t>(kLargest - options.firstLine)) return {};
    const std::string bad = "bad value '" + std::to_string(options.firstLine) + "' for --first-line";
    if (after >= static_cast<std::size_t>(kLargest)) return bad + " (too many lines read to number)";
    return bad + " (expected a line number of " + std::to_string(kLargest - static_cast<long>(after)) +
           " at most, for the " + std::to_string(lineCount) + " lines read)";
}

// Each level with the techniques that give it, as "hardest" names them, from
// the technique table; wrapped to the width of the rest of the usage.
std::string LevelsText() {
    std::string text = "Levels, each with the techniques that give it (\"hardest\" names them so):\n";
    for (int level = analysis::kLowestLevel; level <= analysis::kHighestLevel; ++level) {
        std::string line = "  " + std::to_string(level) + " " + analysis::LevelId(level) + ":";
        bool first = true;
        for (int t = 0; t < analysis::kTechniqueCount; ++t) {
            const auto technique = static_cast<analysis::Technique>(t);
            if (analysis::LevelOf(technique) != level) continue;
            const std::string name = analysis::TechniqueId(technique);
            if (line.size() + name.size() + 2 > 78) {
                text += line + (first ? "" : ",") + "\n";
                line = "     " + name;
            } else {
                line += (first ? " " : ", ") + name;
            }
            first = false;
        }
        text += line + "\n";
    }
    return text + "  0 " + analysis::LevelId(analysis::kBeyondLogic) +
           ": the logical solve stops, or the puzzle has no solution or\n     several\n";
}

// The techniques --technique takes, in the table's order, each marked with
// the modes that offer it; wrapped as LevelsText is.
std::string PracticeText() {
    std::string text = "\nTechniques for --technique (in both modes unless marked):\n";
    std::string line = " ";
    for (int t = 0; t < analysis::kTechniqueCount; ++t) {
        const auto technique = static_cast<analysis::Technique>(t);
        const bool basic = analysis::PracticeOffered(technique, false), x = analysis::PracticeOffered(technique, true);
        if (!basic && !x) continue;
        std::string name = analysis::TechniqueId(technique);
        if (basic != x) name += basic ? " (B only)" : " (X only)";
        if (line.size() > 1 && line.size() + name.size() + 2 > 78) {
            text += line + ",\n";
            line = " ";
        }
        line += (line.size() > 1 ? ", " : " ") + name;
    }
    return text + line + "\n";
}

// Defaults, limits and field names are plain text here, so a change to them in ParseOptions,
// AnalyzeInputLine or GenerateLine has to be repeated in this text.
std::string Usage() {
    return std::string(kUsageLine) + R"(

Analyses sudoku puzzles read from standard input, one per line, or makes
puzzles of a chosen level; writes one JSON object per line.

Reading: a line holds a puzzle as 81 cells from the top row down: a digit
1-9 for a given, and 0 . _ * or x for an open cell; blanks and | between
cells are skipped and whatever follows the 81st cell is ignored (a rating or
a comment).  Blank lines and lines starting with # are skipped, and still
counted for "line".  A UTF-8 byte-order mark is skipped; CR LF, LF and CR
alone all end lines.

Options:
  --mode B|X          Basic (default) or X: both main diagonals hold 1-9 too
  --steps             add every step of the logical solve ("trace")
  --explain ja|en     with --steps: each step's sentence in Japanese or
                      English ("text", and "full_text" where it is cut short);
                      with --path, the page's language
  --path FILE.html    also write the solution path of the first puzzle read
                      (the first line that holds one) as a web page: the
                      puzzle, its level, score and steps of each technique,
                      then every step with its sentence and a board of the
                      position before it, the hard part (the steps of the
                      solve's top level) marked; the same steps as "trace";
                      in the language of --explain, else Japanese
  --jobs N            work on N threads (default: one per core); the output
                      is in input order and, apart from "micros", the same
                      for every N
  --first-line N      number the first input line N (default 1), for a piece
                      of a larger file, as `parallel --pipe -N` makes them
  --why rRcC=D        add why digit D can or cannot go in row R, column C
                      ("why"), e.g. --why r5c3=7
  --generate N        make N puzzles instead of reading any
  --level L           their level, 1 to 6 (default 3)
  --technique NAME    instead of --level: puzzles to practise one technique,
                      whose solve uses it and nothing harder; NAME as
                      "hardest" spells it, one of those listed below for the
                      mode
  --symmetry S        how their givens lie: none, rotate180 (default),
                      mirror or diagonal
  --seed K            puzzle i (from 0) is made from seed K+i, so any one can
                      be made again alone (default: a seed from the clock)
  --format json|line  with --generate: JSON objects (default) or bare
                      81-character lines
  --booklet FILE.pdf  also write the puzzles (those read that have one
                      solution, or those made) to a PDF booklet
  --per-page 1|2|4|6  puzzles per page of the booklet (default 4)
  --solutions         add the solutions at the end of the booklet
  --se-rating         add each puzzle's estimated rating on Sudoku Explainer's
                      scale to its heading in the booklet ("SE 7.2")
  --help              this text
  --version           the program's version

)" + LevelsText() +
           PracticeText() +
           R"(
Fields of an analysed line:
  line             its input line number
  puzzle           its 81 cells as written
  mode             "B" or "X"
  solutions        0, 1, or 2 meaning two or more
  reason           (with 0 solutions) why: a digit twice in a unit, with its
                   cells, or that no solution exists
  solution         the solution when there is exactly one, else ""
  solved_by_logic  whether the logical solve filled every cell
  level            1 to 6, or 0 beyond logic
  level_name       Simple, Easy, Medium, Hard, Expert, Extreme, Beyond logic
  score            the sum of the weights of the solve's steps
  se_rating        Masume's estimate of the puzzle's rating on Sudoku
                   Explainer's scale (ER, 1.0 to 11.9) from its own solve,
                   to one decimal, e.g. 7.2; 0.0 when level is 0
  hardest          the hardest technique the solve used ("" for none)
  steps            the number of steps of the solve
  micros           the time of the solve in microseconds
  trace            (with --steps) every step: "technique", "place" and
                   "remove" (lists of {"r": row, "c": column, "d": digit}),
                   with --explain "text", the sentence that explains it, and
                   "full_text", the whole of a long net that "text" cuts
                   short (only then), and "micros", the time taken to find it
  why              (with --why) the reason for the candidate at the givens,
                   each open cell with plain elimination's candidates:
                   "candidate" ("rRcC=D"), then "removable": true and the
                   easiest step that removes it ("technique", "place",
                   "remove", as in "trace"), or for the solution's digit
                   "removable": false and the easiest step that places it
                   (only when one does there), and "micros", the time the
                   answer took.  Instead of "removable", "answer" says
                   "not a candidate" (a given, or a digit its row, column,
                   box or diagonal holds), "no solution" or "several
                   solutions"; "removable": true with "answer": "no reason
                   found" and no step is a wrong digit that no step removes
A line that holds no puzzle gives {"line": n, "error": "..."}.

Fields of a made puzzle: puzzle, solution, level, level_name, score, seed,
mode, symmetry; with --technique also hardest (after score), the technique.

Each line is written as soon as it is made.  A run stopped by SIGINT,
SIGTERM or SIGHUP ends by that signal, after a whole line; a write that
fails (a full disk, a closed pipe) ends the run at once with a message
naming standard output, the booklet's or the page's file.

Exit status: 0 done; 1 input or output failed, or the booklet's or the
page's file cannot be written (that is checked before any work), or no
puzzle was read for the page; 2 a bad argument, or a --first-line that the
number of the last line read would go past.
)";
}

std::string JsonString(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        const unsigned char u = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", u);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

std::optional<LineResult> AnalyzeInputLine(std::string_view line, long lineNo, const Options& options) {
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    if (first == line.size() || line[first] == '#') return std::nullopt;

    LineResult result;
    const LineCells cells = ReadLineCells(line);
    if (cells.count < kCellCount) {
        result.text =
            Error(lineNo, cells.stop < line.size()
                              ? "unexpected character " + CharacterName(line[cells.stop]) + " at position " +
                                    std::to_string(cells.stop + 1) + " after " + std::to_string(cells.count) + " cells"
                              : "expected 81 cells, got " + std::to_string(cells.count));
        return result;
    }
    // The cells as written: everything before the stop but blanks and |.
    std::string written;
    for (size_t i = 0; i < cells.stop; ++i)
        if (!IsBlank(line[i]) && line[i] != '|') written += line[i];

    const Digits& givens = cells.digits;
    const std::optional<DuplicateDigit> duplicate = FindDuplicateDigit(givens, options.xMode);
    analysis::SolutionCount count;
    if (!duplicate) count = analysis::CountSolutions(givens, options.xMode);
    analysis::LogicalSolve solve;
    double micros = 0;
    // Only a puzzle with one solution is solved: logic cannot finish one with
    // several, and on a sparse board its attempt only costs time.
    if (count.count == 1) {
        const auto start = std::chrono::steady_clock::now();
        solve = analysis::SolveLogically(givens, options.xMode, true);
        micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    const analysis::Rating rating = analysis::RateSolve(solve, count.count);
    const double seRating = analysis::EstimateSeRating(solve, givens, options.xMode);
    std::string& json = result.text;
    json = "{\"line\": " + std::to_string(lineNo) + ", \"puzzle\": " + JsonString(written) + ", \"mode\": \"" +
           (options.xMode ? "X" : "B") + "\", \"solutions\": " + std::to_string(count.count);
    if (count.count == 0)
        json += ", \"reason\": " + JsonString(duplicate ? DuplicateReason(*duplicate) : "no solution exists");
    json += ", \"solution\": " + JsonString(count.count == 1 ? PuzzleLine(count.first) : "") +
            ", \"solved_by_logic\": " + (solve.solved ? "true" : "false") +
            ", \"level\": " + std::to_string(rating.level) +
            ", \"level_name\": " + JsonString(analysis::LevelId(rating.level)) +
            ", \"score\": " + std::to_string(rating.score) + ", \"se_rating\": " + analysis::SeRatingText(seRating) +
            ", \"hardest\": " + JsonString(solve.hardest ? analysis::TechniqueId(*solve.hardest) : "") +
            ", \"steps\": " + std::to_string(solve.trace.size()) + ", \"micros\": " + Micros(micros);
    if (options.steps) {
        json += ", \"trace\": [";
        for (size_t i = 0; i < solve.trace.size(); ++i) {
            const analysis::Step& s = solve.trace[i];
            if (i > 0) json += ", ";
            json += "{\"technique\": " + JsonString(analysis::TechniqueId(s.technique)) +
                    ", \"place\": " + CellDigits(s.placements) + ", \"remove\": " + CellDigits(s.removals);
            if (options.explain) {
                const words::Sentence sentence = words::Explain(s, *options.explain);
                json += ", \"text\": " + JsonString(sentence.text);
                if (!sentence.full.empty()) json += ", \"full_text\": " + JsonString(sentence.full);
            }
            json += ", \"micros\": " + Micros(solve.stepMicros[i]) + "}";
        }
        json += "]";
    }
    if (options.why) json += ", \"why\": " + WhyField(givens, options.xMode, *options.why);
    json += "}";
    if (count.count == 1) result.puzzle = PuzzleOut{givens, count.first, rating.level, std::nullopt, seRating};
    if (!options.path.empty()) {
        analysis::Position start;
        start.xMode = options.xMode;
        start.digits = givens;
        if (count.count == 1) {
            result.path = analysis::PathOfSolve(start, solve);
        } else {
            result.path.emplace();
            result.path->verdict =
                count.count == 0 ? analysis::Verdict::NoSolution : analysis::Verdict::MultipleSolutions;
            result.path->start = analysis::Normalised(start);
        }
    }
    return result;
}

std::optional<std::string> AnalyzeLine(std::string_view line, long lineNo, const Options& options) {
    std::optional<LineResult> r = AnalyzeInputLine(line, lineNo, options);
    if (!r) return std::nullopt;
    return std::move(r->text);
}

LineResult GenerateLine(std::uint64_t seed, const Options& options) {
    analysis::LevelRequest request;
    request.xMode = options.xMode;
    request.level = options.level;
    request.symmetry = options.symmetry;
    request.seed = seed;
    const std::optional<analysis::LevelPuzzle> made =
        options.technique ? analysis::GeneratePractice({*options.technique, options.xMode, options.symmetry, seed})
                          : analysis::GenerateAtLevel(request);
    LineResult result;
    if (!made) return result;  // only a stop request ends it without a puzzle, and none is made here
    result.puzzle = PuzzleOut{made->puzzle, made->solution, made->rating.level, seed};
    // Only the booklet's headings use it, and it costs a solve of its own.
    if (options.bookletSeRating) result.puzzle->seRating = analysis::RatePuzzle(made->puzzle, options.xMode).seRating;
    if (options.form == OutputForm::Line) {
        result.text = PuzzleLine(made->puzzle);
        return result;
    }
    result.text = "{\"puzzle\": " + JsonString(PuzzleLine(made->puzzle)) +
                  ", \"solution\": " + JsonString(PuzzleLine(made->solution)) +
                  ", \"level\": " + std::to_string(made->rating.level) +
                  ", \"level_name\": " + JsonString(analysis::LevelId(made->rating.level)) +
                  ", \"score\": " + std::to_string(made->rating.score) +
                  (options.technique ? ", \"hardest\": " + JsonString(analysis::TechniqueId(*options.technique)) : "") +
                  ", \"seed\": " + std::to_string(seed) + ", \"mode\": \"" + (options.xMode ? "X" : "B") +
                  "\", \"symmetry\": " + JsonString(analysis::SymmetryName(options.symmetry)) + "}";
    return result;
}

// The lines are views into text and not copies, so the characters behind it must outlive the
// returned list.
std::vector<std::string_view> InputLines(std::string_view text) {
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    std::vector<std::string_view> lines;
    TextLines reader(text);
    while (const std::optional<std::string_view> line = reader.Next()) lines.push_back(*line);
    return lines;
}

}  // namespace masume::cli
