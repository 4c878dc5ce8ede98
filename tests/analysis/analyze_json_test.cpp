// masume-analyze's reading, JSON and options: the lines it reads as the
// window reads a pasted line, the fields of a result (level, score, the
// reason a puzzle has no solution), --steps and its sentences (--explain),
// generated lines, the option errors, and the ordered threads behind --jobs.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

#include "app/cli/analyze_json.h"
#include "app/cli/ordered_jobs.h"
#include "analysis/analysis.h"
#include "engine/puzzle_line.h"
#include "words/words.h"

namespace masume::cli {
namespace {

const std::string kPuzzle = "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";
const std::string kSolution = "683154972159372846742986351827645139496731285315298764271563498964827513538419627";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

Options Parsed(const std::vector<std::string>& args) {
    const auto parsed = ParseOptions(args);
    if (const std::string* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *error;
    return std::get_if<Options>(&parsed) ? std::get<Options>(parsed) : Options{};
}

std::string ErrorOf(const std::vector<std::string>& args) {
    const auto parsed = ParseOptions(args);
    return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "(accepted)";
}

// The texts of every result of an input, as main() makes them.
std::vector<std::string> Results(const std::string& input, const Options& o = {}) {
    std::vector<std::string> out;
    long lineNo = 0;
    for (std::string_view line : InputLines(input))
        if (auto r = AnalyzeLine(line, ++lineNo, o)) out.push_back(*r);
    return out;
}

TEST(AnalyzeLine, ResultFieldsInOrder) {
    const auto json = AnalyzeLine(kPuzzle, 3, Options{});
    ASSERT_TRUE(json);
    EXPECT_EQ(json->rfind("{\"line\": 3, \"puzzle\": \"" + kPuzzle +
                              "\", \"mode\": \"B\", \"solutions\": 1, \"solution\": \"" + kSolution +
                              "\", \"solved_by_logic\": true, \"level\": 5, \"level_name\": \"Expert\", \"score\": ",
                          0),
              0U)
        << *json;
    EXPECT_TRUE(Contains(*json, ", \"hardest\": \"AIC\", \"steps\": "));
    EXPECT_TRUE(Contains(*json, "\"micros\": "));
    EXPECT_FALSE(Contains(*json, "trace"));
    EXPECT_EQ(json->back(), '}');
}

// Each input as the window reads a pasted line, and what becomes of it.
TEST(InputLines, ReadAsTheWindowReadsAPastedLine) {
    const std::string puzzleResult = "\"puzzle\": \"" + kPuzzle + "\"";
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> starts;  // the start of each result, in order
    };
    const std::string first = "{\"line\": ";
    const Case cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + kPuzzle + "\n", {first + "1, " + puzzleResult}},
        {"CR alone ends lines", "# set\r" + kPuzzle + "\r\r" + kPuzzle, {first + "2, ", first + "4, "}},
        {"CR LF", kPuzzle + "\r\n" + kPuzzle + "\r\n", {first + "1, ", first + "2, "}},
        {"a comment after the puzzle", kPuzzle + " # from the forum, SE 9.1\n", {first + "1, " + puzzleResult}},
        {"a rating right after the 81st cell", kPuzzle + ";9.1;elev\n", {first + "1, " + puzzleResult}},
        {"blank and # lines skipped but counted", "\n   \n\t\n  # note\n" + kPuzzle, {first + "5, "}},
        {"blanks and | between cells",
         kPuzzle.substr(0, 9) + " | " + kPuzzle.substr(9, 9) + "\t" + kPuzzle.substr(18) + "\n",
         {first + "1, " + puzzleResult}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> results = Results(c.input);
        ASSERT_EQ(results.size(), c.starts.size()) << c.what;
        for (size_t i = 0; i < results.size(); ++i) {
            EXPECT_EQ(results[i].rfind(c.starts[i], 0), 0U) << c.what << ": " << results[i];
            EXPECT_TRUE(Contains(results[i], "\"solutions\": 1")) << c.what << ": " << results[i];
        }
    }
}

TEST(AnalyzeLine, OpenCellCharactersAreEchoedAsWritten) {
    std::string written = kPuzzle;
    const char open[] = "0_*x.";
    for (size_t i = 0, k = 0; i < written.size(); ++i)
        if (written[i] == '.') written[i] = open[k++ % 5];
    const auto json = AnalyzeLine(written, 1, Options{});
    EXPECT_TRUE(Contains(*json, "\"puzzle\": \"" + written + "\"")) << *json;
    EXPECT_TRUE(Contains(*json, "\"solution\": \"" + kSolution + "\""));
}

TEST(AnalyzeLine, MalformedLinesSayWhatIsWrong) {
    struct Case {
        std::string line;
        std::string error;
    };
    const Case cases[] = {
        {kPuzzle.substr(0, 80), "expected 81 cells, got 80"},
        {kPuzzle.substr(0, 80) + "  ", "expected 81 cells, got 80"},
        {"12345", "expected 81 cells, got 5"},
        {"Puzzle 12", "unexpected character 'P' at position 1 after 0 cells"},
        {kPuzzle.substr(0, 80) + "\"", "unexpected character '\\\"' at position 81 after 80 cells"},
        {kPuzzle.substr(0, 40) + "\x01" + kPuzzle.substr(40),
         "unexpected character 0x01 at position 41 after 40 cells"},
    };
    for (const Case& c : cases) {
        const auto json = AnalyzeLine(c.line, 7, Options{});
        ASSERT_TRUE(json);
        EXPECT_EQ(*json, "{\"line\": 7, \"error\": \"" + c.error + "\"}");
    }
}

TEST(AnalyzeLine, NoSolutionSaysWhy) {
    struct Case {
        std::string puzzle;
        bool xMode;
        std::string reason;
    };
    std::string inRow = kPuzzle;
    inRow[8] = '6';  // a second 6 in row 1
    std::string onDiagonal(81, '.');
    onDiagonal[0] = '4';   // r1c1
    onDiagonal[80] = '4';  // r9c9
    // No digit twice, yet r1c9 can hold nothing: 1-8 in its row, 9 in its column.
    std::string blocked = "12345678." + std::string(72, '.');
    blocked[8 + 9 * 4] = '9';
    const Case cases[] = {
        {inRow, false, "digit 6 given 2 times in row 1: r1c1, r1c9"},
        {onDiagonal, true, "digit 4 given 2 times in the main diagonal: r1c1, r9c9"},
        {blocked, false, "no solution exists"},
    };
    for (const Case& c : cases) {
        Options o;
        o.xMode = c.xMode;
        const auto json = AnalyzeLine(c.puzzle, 1, o);
        EXPECT_TRUE(Contains(*json, "\"solutions\": 0, \"reason\": \"" + c.reason +
                                        "\", \"solution\": \"\", \"solved_by_logic\": false, \"level\": 0, "
                                        "\"level_name\": \"Beyond logic\", \"score\": 0"))
            << *json;
    }
    EXPECT_TRUE(Contains(*AnalyzeLine(onDiagonal, 1, Options{}), "\"solutions\": 2, \"solution\": \"\""));
}

TEST(AnalyzeLine, StepsTraceWithTheTimeOfEachStep) {
    Options o;
    o.steps = true;
    const auto json = AnalyzeLine(kPuzzle, 1, o);
    ASSERT_TRUE(json);
    EXPECT_TRUE(Contains(*json, ", \"trace\": [{\"technique\": \""));
    EXPECT_TRUE(Contains(*json, "\"place\": [{\"r\": "));
    EXPECT_TRUE(Contains(*json, "\"remove\": [], \"micros\": "));  // singles remove nothing
    EXPECT_EQ(json->substr(json->size() - 3), "}]}");
}

// --explain adds each step's sentence between "remove" and "micros", in the
// language asked for, with "full_text" only where the sentence is cut short.
TEST(AnalyzeLine, ExplainGivesEveryStepsSentenceInTheLanguageAsked) {
    const analysis::LogicalSolve solve = analysis::SolveLogically(*ReadPuzzleLine(kPuzzle), false, true);
    ASSERT_FALSE(solve.trace.empty());
    for (const char* code : {"ja", "en"}) {
        const auto json = AnalyzeLine(kPuzzle, 1, Parsed({"--steps", "--explain", code}));
        ASSERT_TRUE(json);
        const words::Language language = *words::LanguageFromCode(code);
        std::size_t at = 0;
        for (const analysis::Step& s : solve.trace) {
            const std::string text = ", \"text\": " + JsonString(words::Explain(s, language).text) + ", \"micros\": ";
            at = json->find(text, at);
            ASSERT_NE(at, std::string::npos) << code << ": " << text;
        }
        EXPECT_FALSE(Contains(*json, "full_text")) << "no step of this solve is cut short";
    }
    const auto plain = AnalyzeLine(kPuzzle, 1, Parsed({"--steps"}));
    EXPECT_FALSE(Contains(*plain, "\"text\""));
}

// The quickest of the hardest sample's puzzles needs a net too long for its
// sentence: the whole is in "full_text", right after "text".
TEST(AnalyzeLine, ExplainGivesTheFullTextOfANetCutShort) {
    const std::string hard = "...4.....45.....6...8..7..1..9..8..73.........6.5..3....2.7..9......217....8....2";
    const auto json = AnalyzeLine(hard, 1, Parsed({"--steps", "--explain", "en"}));
    ASSERT_TRUE(json);
    const analysis::LogicalSolve solve = analysis::SolveLogically(*ReadPuzzleLine(hard), false, true);
    int cut = 0;
    for (const analysis::Step& s : solve.trace) {
        const words::Sentence sentence = words::Explain(s, words::Language::English);
        if (sentence.full.empty()) continue;
        ++cut;
        EXPECT_TRUE(Contains(*json, "\"text\": " + JsonString(sentence.text) +
                                        ", \"full_text\": " + JsonString(sentence.full) + ", \"micros\": "));
    }
    EXPECT_GT(cut, 0);
}

TEST(AnalyzeLine, XModeUsesTheDiagonals) {
    // Minimal X puzzle: one solution in X mode, more without the diagonals.
    const std::string x = "..8..3...3.4........2.79.......5..7.8....1......4......1.....6...............81..";
    EXPECT_TRUE(Contains(*AnalyzeLine(x, 1, Parsed({"--mode", "x"})), "\"mode\": \"X\", \"solutions\": 1"));
    EXPECT_TRUE(Contains(*AnalyzeLine(x, 1, Options{}), "\"mode\": \"B\", \"solutions\": 2"));
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
    EXPECT_EQ(JsonString("ブロック4"), "\"ブロック4\"");
}

TEST(ParseOptions, EveryOptionInBothForms) {
    EXPECT_FALSE(Parsed({}).xMode);
    EXPECT_TRUE(Parsed({"--mode", "X"}).xMode);
    EXPECT_TRUE(Parsed({"--mode=x"}).xMode);
    EXPECT_FALSE(Parsed({"--mode", "b"}).xMode);
    EXPECT_TRUE(Parsed({"--steps"}).steps);
    EXPECT_FALSE(Parsed({"--steps"}).explain.has_value());
    EXPECT_EQ(Parsed({"--steps", "--explain", "ja"}).explain, words::Language::Japanese);
    EXPECT_EQ(Parsed({"--explain=en", "--steps"}).explain, words::Language::English);
    EXPECT_EQ(Parsed({"--jobs", "3"}).jobs, 3);
    EXPECT_EQ(Parsed({"--first-line=1001"}).firstLine, 1001);
    const Options g = Parsed({"--generate", "5", "--level=6", "--symmetry", "mirror", "--seed", "18446744073709551615",
                              "--format", "line", "--booklet", "out.pdf", "--per-page", "6", "--solutions"});
    EXPECT_EQ(g.generate, 5);
    EXPECT_EQ(g.level, 6);
    EXPECT_EQ(g.symmetry, analysis::Symmetry::Mirror);
    EXPECT_EQ(g.seed, 18446744073709551615ULL);
    EXPECT_EQ(g.form, OutputForm::Line);
    EXPECT_EQ(g.booklet, "out.pdf");
    EXPECT_EQ(g.perPage, 6);
    EXPECT_TRUE(g.bookletSolutions);
    const Options defaults = Parsed({"--generate", "1"});
    EXPECT_EQ(defaults.level, 3);
    EXPECT_EQ(defaults.symmetry, analysis::Symmetry::Rotate180);
    EXPECT_FALSE(defaults.seed.has_value());
    EXPECT_EQ(defaults.perPage, 4);
    EXPECT_TRUE(Parsed({"--help"}).help);
    EXPECT_TRUE(Parsed({"--version"}).version);
}

TEST(ParseOptions, ABadArgumentIsNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"puzzles.txt"}, "unknown option 'puzzles.txt'"},
        {{"--mode"}, "'--mode' needs a value"},
        {{"--mode", "Y"}, "bad value 'Y' for --mode (expected B or X)"},
        {{"--jobs", "0"}, "bad value '0' for --jobs (expected a number from 1 to 1024)"},
        {{"--jobs", "2x"}, "bad value '2x' for --jobs (expected a number from 1 to 1024)"},
        {{"--generate", "-1"}, "bad value '-1' for --generate (expected a number of puzzles, 0 or more)"},
        {{"--generate", "1", "--level", "7"}, "bad value '7' for --level (expected a level from 1 to 6)"},
        {{"--generate", "1", "--symmetry", "spiral"},
         "bad value 'spiral' for --symmetry (expected none, rotate180, mirror or diagonal)"},
        {{"--generate", "1", "--seed", "-3"},
         "bad value '-3' for --seed (expected a number from 0 to 18446744073709551615)"},
        {{"--generate", "1", "--format", "csv"}, "bad value 'csv' for --format (expected json or line)"},
        {{"--booklet", "b.pdf", "--per-page", "3"}, "bad value '3' for --per-page (expected 1, 2, 4 or 6)"},
        {{"--steps=yes"}, "'--steps' takes no value"},
        {{"--steps", "--explain", "de"}, "bad value 'de' for --explain (expected ja or en)"},
        {{"--steps", "--explain"}, "'--explain' needs a value"},
        {{"--explain", "en"}, "'--explain' needs '--steps'"},
        {{"--level", "2"}, "'--level' needs '--generate'"},
        {{"--seed", "2"}, "'--seed' needs '--generate'"},
        {{"--format", "line"}, "'--format' needs '--generate'"},
        {{"--generate", "2", "--steps"}, "'--steps' is for analysing puzzles read, not with '--generate'"},
        {{"--solutions"}, "'--solutions' needs '--booklet'"},
        {{"--per-page", "2"}, "'--per-page' needs '--booklet'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.args), c.error);
}

// The last input line's number must fit in "line": --first-line is checked
// against the count of lines read (blank and comment lines count too).
TEST(FirstLineError, TheLastLineNumberMustFit) {
    constexpr long kLargest = std::numeric_limits<long>::max();
    struct Case {
        long firstLine;
        std::size_t lines;
        std::string error;
    };
    const Case cases[] = {
        {1, 0, ""},
        {1, 1000000, ""},
        {kLargest, 0, ""},
        {kLargest, 1, ""},
        {kLargest - 1, 2, ""},
        {kLargest - 8, 9, ""},
        {kLargest, 2,
         "bad value '9223372036854775807' for --first-line (expected a line number of 9223372036854775806 at most, "
         "for the 2 lines read)"},
        {kLargest - 7, 9,
         "bad value '9223372036854775800' for --first-line (expected a line number of 9223372036854775799 at most, "
         "for the 9 lines read)"},
    };
    for (const Case& c : cases) {
        Options o;
        o.firstLine = c.firstLine;
        EXPECT_EQ(FirstLineError(o, c.lines), c.error) << c.firstLine << ", " << c.lines << " lines";
    }
}

TEST(Usage, NamesEveryOptionAndField) {
    const std::string usage = Usage();
    for (const char* word :
         {"--mode",      "--steps",  "--explain",       "text",       "full_text", "--jobs",    "--first-line",
          "--generate",  "--level",  "--symmetry",      "--seed",     "--format",  "--booklet", "--per-page",
          "--solutions", "--help",   "--version",       "line",       "puzzle",    "mode",      "solutions",
          "reason",      "solution", "solved_by_logic", "level_name", "score",     "hardest",   "steps",
          "micros",      "trace",    "error",           "seed",       "symmetry"})
        EXPECT_TRUE(Contains(usage, word)) << word;
    // Every technique, as "hardest" names it, under its level.
    const std::size_t levels = usage.find("\nLevels");
    ASSERT_NE(levels, std::string::npos);
    const auto heading = [&](int level) { return usage.find("\n  " + std::to_string(level) + " ", levels); };
    for (int t = 0; t < analysis::kTechniqueCount; ++t) {
        const auto technique = static_cast<analysis::Technique>(t);
        const int level = analysis::LevelOf(technique);
        const std::size_t at = usage.find(analysis::TechniqueId(technique), heading(level));
        EXPECT_LT(at, heading(level < analysis::kHighestLevel ? level + 1 : 0)) << analysis::TechniqueId(technique);
    }
}

TEST(GenerateLine, FieldsAndTheBareLineForm) {
    Options o = Parsed({"--generate", "1", "--level", "2", "--mode", "X", "--symmetry", "diagonal"});
    const LineResult json = GenerateLine(42, o);
    ASSERT_TRUE(json.puzzle.has_value());
    const std::string puzzle = PuzzleLine(json.puzzle->puzzle);
    EXPECT_EQ(json.text.rfind("{\"puzzle\": \"" + puzzle + "\", \"solution\": \"" + PuzzleLine(json.puzzle->solution) +
                                  "\", \"level\": 2, \"level_name\": \"Easy\", \"score\": ",
                              0),
              0U)
        << json.text;
    EXPECT_TRUE(Contains(json.text, ", \"seed\": 42, \"mode\": \"X\", \"symmetry\": \"diagonal\"}")) << json.text;
    o.form = OutputForm::Line;
    EXPECT_EQ(GenerateLine(42, o).text, puzzle);
    // The line analysed again gives the same level.
    EXPECT_TRUE(Contains(*AnalyzeLine(puzzle, 1, Parsed({"--mode", "X"})), "\"level\": 2, \"level_name\": \"Easy\""));
}

// Items that finish out of order are still handed on in order, each once,
// also when there are more than the threads may run ahead.
TEST(RunInOrder, HandsResultsOnInOrderWhateverFinishesFirst) {
    for (int jobs : {1, 2, 4}) {
        std::vector<std::size_t> seen;
        RunInOrder(
            700, jobs,
            [](std::size_t i) {
                if (i % 97 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));
                return i * i;
            },
            [&](std::size_t i, std::size_t&& square) {
                EXPECT_EQ(square, i * i);
                seen.push_back(i);
            });
        ASSERT_EQ(seen.size(), 700U) << jobs;
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i) << jobs;
    }
}

}  // namespace
}  // namespace masume::cli
