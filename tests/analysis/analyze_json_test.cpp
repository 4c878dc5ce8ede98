// masume-analyze's reading, JSON and options: the lines it reads as the
// window reads a pasted line, the fields of a result (level, score, the
// reason a puzzle has no solution), --steps and its sentences (--explain),
// generated lines, the option errors, and the ordered threads behind --jobs.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <regex>
#include <thread>

#include "app/cli/analyze_json.h"
#include "app/cli/ordered_jobs.h"
#include "analysis/analysis.h"
#include "analysis/practice.h"
#include "analysis/se_rating.h"
#include "engine/geometry.h"
#include "engine/puzzle_line.h"
#include "words/words.h"

namespace masume::cli {
namespace {

const std::string kPuzzle = "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";
const std::string kSolution = "683154972159372846742986351827645139496731285315298764271563498964827513538419627";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Masume's estimate on Sudoku Explainer's scale for a puzzle with one solution.
double SeRatingOf(const std::string& puzzle, bool xMode) {
    const Digits givens = *ReadPuzzleLine(puzzle);
    return analysis::EstimateSeRating(analysis::SolveLogically(givens, xMode, true), givens, xMode);
}

// A refusal is recorded as a failure but does not end the test: the caller carries on with default
// options, so later expectations may fail as a consequence of the first one.
Options Parsed(const std::vector<std::string>& args) {
    const auto parsed = ParseOptions(args);
    if (const std::string* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *error;
    return std::get_if<Options>(&parsed) ? std::get<Options>(parsed) : Options{};
}

// "(accepted)" equals none of the expected errors, so an argument list that is wrongly taken shows
// up in the failed comparison instead of throwing from std::get.
std::string ErrorOf(const std::vector<std::string>& args) {
    const auto parsed = ParseOptions(args);
    return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "(accepted)";
}

// The texts of every result of an input, as main() makes them.
std::vector<std::string> Results(const std::string& input, const Options& o = {}) {
    std::vector<std::string> out;
    // The count goes up for each line handed in, before it is known whether AnalyzeLine gives a
    // result, so a skipped line still uses up its number.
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
    EXPECT_TRUE(Contains(*json, ", \"se_rating\": " + analysis::SeRatingText(SeRatingOf(kPuzzle, false)) +
                                    ", \"hardest\": \"AIC\", \"steps\": "))
        << *json;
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
        // The size of this list is also the number of results expected from the input.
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
        // This has to be an ASSERT: the loop below indexes c.starts by the number of results, and
        // more results than starts would read past its end.
        ASSERT_EQ(results.size(), c.starts.size()) << c.what;
        for (size_t i = 0; i < results.size(); ++i) {
            EXPECT_EQ(results[i].rfind(c.starts[i], 0), 0U) << c.what << ": " << results[i];
            // Several of the expected starts end after the line number and would fit an error
            // object too; the solution count shows that the puzzle was really read.
            EXPECT_TRUE(Contains(results[i], "\"solutions\": 1")) << c.what << ": " << results[i];
        }
    }
}

// The echo must keep the caller's own characters, while the solver sees the same board whichever
// open-cell character is used.
TEST(AnalyzeLine, OpenCellCharactersAreEchoedAsWritten) {
    std::string written = kPuzzle;
    // The array has a sixth element, the terminating zero; k % 5 keeps it out of the puzzle. k
    // moves on only at open cells, so the first row "6831....." becomes "68310_*x.".
    const char open[] = "0_*x.";
    for (size_t i = 0, k = 0; i < written.size(); ++i)
        if (written[i] == '.') written[i] = open[k++ % 5];
    const auto json = AnalyzeLine(written, 1, Options{});
    EXPECT_TRUE(Contains(*json, "\"puzzle\": \"" + written + "\"")) << *json;
    EXPECT_TRUE(Contains(*json, "\"solution\": \"" + kSolution + "\""));
}

// The whole object is compared, so a malformed line yields its number and the error and no other
// field.
TEST(AnalyzeLine, MalformedLinesSayWhatIsWrong) {
    struct Case {
        std::string line;
        std::string error;
    };
    // Positions count from 1 and cells count what was read before the bad character: 40 good cells
    // and then byte 0x01 give position 41 after 40 cells. Trailing blanks add nothing to the
    // count. A quote is escaped for JSON inside the message, and a control byte is written as hex.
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
                                        "\"level_name\": \"Beyond logic\", \"score\": 0, \"se_rating\": 0.0, "))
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
    // These three characters close the last step, the trace array and the object, so the trace has
    // to be the last field.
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
    // Here too 2 stands for more than one solution.
    EXPECT_TRUE(Contains(*AnalyzeLine(x, 1, Options{}), "\"mode\": \"B\", \"solutions\": 2"));
}

// "se_rating": the estimate on Sudoku Explainer's scale as one number with
// one decimal, after "score", in both modes; an X puzzle gets one too.
TEST(AnalyzeLine, SeRatingIsTheEstimateWithOneDecimal) {
    const std::string x = "..8..3...3.4........2.79.......5..7.8....1......4......1.....6...............81..";
    const std::string simple = ".5.7.3.6...7...8.....816.......3......5...1..73..4..869.6...2.484.572.93...4.9...";
    const struct {
        std::string puzzle;
        bool xMode;
    } cases[] = {{kPuzzle, false}, {simple, false}, {x, true}};
    const std::regex field(", \"score\": [0-9]+, \"se_rating\": ([0-9]+\\.[0-9]), \"hardest\": ");
    for (const auto& c : cases) {
        const std::string json = *AnalyzeLine(c.puzzle, 1, Parsed({"--mode", c.xMode ? "X" : "B"}));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(json, m, field)) << json;
        EXPECT_EQ(m[1], analysis::SeRatingText(SeRatingOf(c.puzzle, c.xMode))) << json;
        EXPECT_GE(std::stod(m[1]), 1.0);
    }
    EXPECT_TRUE(Contains(*AnalyzeLine(simple, 1, Options{}), "\"se_rating\": 1.2, ")) << "box singles alone";
}

// --path keeps each puzzle line's solution path, from the very solve whose
// trace --steps writes: the same steps in the same order, from the givens.
// The line itself is the line without --path.
TEST(AnalyzeLine, PathKeepsTheSolveOfTheTrace) {
    const Options steps = Parsed({"--steps"});
    const Options withPath = Parsed({"--steps", "--path", "p.html"});
    const std::optional<LineResult> result = AnalyzeInputLine(kPuzzle, 1, withPath);
    ASSERT_TRUE(result && result->path);
    const analysis::SolutionPath& path = *result->path;
    const analysis::LogicalSolve solve = analysis::SolveLogically(*ReadPuzzleLine(kPuzzle), false, true);
    ASSERT_EQ(path.rows.size(), solve.trace.size());
    for (std::size_t i = 0; i < solve.trace.size(); ++i) {
        EXPECT_EQ(path.rows[i].technique, solve.trace[i].technique) << i;
        EXPECT_EQ(path.rows[i].step.placements, solve.trace[i].placements) << i;
        EXPECT_EQ(path.rows[i].step.removals, solve.trace[i].removals) << i;
    }
    EXPECT_EQ(path.start.digits, *ReadPuzzleLine(kPuzzle));
    const auto timeless = [](std::string text) {  // the line without its "micros" values
        for (std::size_t at = text.find("\"micros\": "); at != std::string::npos; at = text.find("\"micros\": ", at)) {
            at += 10;
            const std::size_t end = text.find_first_not_of("0123456789", at);
            text.erase(at, end - at);
        }
        return text;
    };
    EXPECT_EQ(timeless(result->text), timeless(*AnalyzeLine(kPuzzle, 1, steps)));
    EXPECT_FALSE(AnalyzeInputLine(kPuzzle, 1, steps)->path.has_value());

    // A puzzle without one solution has a path that says so; a line without
    // a puzzle has none.
    const std::optional<LineResult> several = AnalyzeInputLine(std::string(81, '.'), 1, withPath);
    ASSERT_TRUE(several && several->path);
    EXPECT_EQ(several->path->verdict, analysis::Verdict::MultipleSolutions);
    EXPECT_TRUE(several->path->rows.empty());
    EXPECT_FALSE(AnalyzeInputLine("12345", 1, withPath)->path.has_value());
}

TEST(ParseOptions, PathTakesAFileAndExplainNamesItsLanguage) {
    const Options o = Parsed({"--path", "out.html", "--explain", "en"});
    EXPECT_EQ(o.path, "out.html");
    EXPECT_EQ(o.explain, words::Language::English);
    EXPECT_FALSE(o.steps);
    EXPECT_EQ(Parsed({"--path=p.html", "--mode", "X"}).path, "p.html");
    EXPECT_TRUE(Parsed({}).path.empty());
    EXPECT_TRUE(Contains(kUsageLine, "[--path FILE.html]"));
    EXPECT_TRUE(Contains(Usage(), "\n  --path FILE.html "));
}

// --why adds "why" at the end of each puzzle's object: the reason for the
// candidate at the givens (analysis/why.h), in one of its forms.
TEST(AnalyzeLine, WhyGivesTheReasonForTheCandidateInEachForm) {
    std::string several = kPuzzle;
    several[0] = '.';  // without r1c1's 6 the puzzle has more than one solution
    std::string none = kPuzzle;
    none[8] = '6';  // a second 6 in row 1
    struct Case {
        std::string puzzle;
        const char* candidate;
        std::string field;  // "why" up to "micros"
    };
    const Case cases[] = {
        {kPuzzle, "r1c5=7",
         "{\"candidate\": \"r1c5=7\", \"removable\": true, \"technique\": \"Unit Forcing Chains\", \"place\": [], "
         "\"remove\": [{\"r\": 1, \"c\": 5, \"d\": 7}], \"micros\": "},
        {kPuzzle, "R1C9=2",
         "{\"candidate\": \"r1c9=2\", \"removable\": false, \"technique\": \"Cell Forcing Chains\", \"place\": "
         "[{\"r\": 1, \"c\": 9, \"d\": 2}], \"remove\": [], \"micros\": "},
        {kPuzzle, "r1c5=5", "{\"candidate\": \"r1c5=5\", \"removable\": false, \"micros\": "},
        {kPuzzle, "r1c1=6", "{\"candidate\": \"r1c1=6\", \"answer\": \"not a candidate\", \"micros\": "},
        {kPuzzle, "r1c5=6", "{\"candidate\": \"r1c5=6\", \"answer\": \"not a candidate\", \"micros\": "},
        {several, "r1c5=7", "{\"candidate\": \"r1c5=7\", \"answer\": \"several solutions\", \"micros\": "},
        {none, "r1c5=7", "{\"candidate\": \"r1c5=7\", \"answer\": \"no solution\", \"micros\": "},
    };
    for (const Case& c : cases) {
        const auto json = AnalyzeLine(c.puzzle, 1, Parsed({"--why", c.candidate}));
        ASSERT_TRUE(json);
        const std::size_t at = json->find(", \"why\": ");
        ASSERT_NE(at, std::string::npos) << *json;
        const std::string why = json->substr(at + 9);
        EXPECT_EQ(why.rfind(c.field, 0), 0U) << c.candidate << ": " << why;
        const std::size_t digits = why.find_first_not_of("0123456789", c.field.size());
        EXPECT_GT(digits, c.field.size()) << why;
        EXPECT_EQ(why.substr(digits), "}}") << why;
    }
    // A line without a puzzle stays an error alone.
    EXPECT_EQ(*AnalyzeLine("12345", 2, Parsed({"--why", "r1c5=7"})),
              "{\"line\": 2, \"error\": \"expected 81 cells, got 5\"}");
}

// The field is all that --why adds: the rest of the line is the line without
// it, times aside.
TEST(AnalyzeLine, WithoutWhyTheLineIsAsBefore) {
    const auto timeless = [](std::string text) {
        for (std::size_t at = text.find("\"micros\": "); at != std::string::npos; at = text.find("\"micros\": ", at)) {
            at += 10;
            text.erase(at, text.find_first_not_of("0123456789", at) - at);
        }
        return text;
    };
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"--steps"}}) {
        std::vector<std::string> withWhy = args;
        withWhy.insert(withWhy.end(), {"--why", "r2c3=7"});
        const std::string plain = timeless(*AnalyzeLine(kPuzzle, 1, Parsed(args)));
        const std::string why = timeless(*AnalyzeLine(kPuzzle, 1, Parsed(withWhy)));
        EXPECT_FALSE(Contains(plain, "\"why\""));
        const std::size_t at = why.find(", \"why\": {");
        ASSERT_NE(at, std::string::npos) << why;
        EXPECT_EQ(why.substr(0, at) + "}", plain);
    }
}

TEST(ParseOptions, WhyTakesACandidateAndRefusesAnythingElse) {
    EXPECT_FALSE(Parsed({}).why.has_value());
    EXPECT_EQ(Parsed({"--why", "r5c3=7"}).why, (analysis::CellDigit{CellIndex(3, 5), 7}));
    EXPECT_EQ(Parsed({"--why=R9C1=1", "--mode", "X"}).why, (analysis::CellDigit{CellIndex(1, 9), 1}));
    const std::string expected = " for --why (expected rRcC=D: a row, a column and a digit, each 1 to 9)";
    for (const char* bad : {"r0c3=7", "r5c0=7", "r5c3=0", "r5c3", "r5c3=", "r5c3=77", "r10c3=7", "c3r5=7", "53=7",
                            "r5 c3=7", "r5c3:7", ""})
        EXPECT_EQ(ErrorOf({"--why", bad}), "bad value '" + std::string(bad) + "'" + expected) << bad;
    EXPECT_EQ(ErrorOf({"--why"}), "'--why' needs a value");
    EXPECT_EQ(ErrorOf({"--generate", "1", "--why", "r5c3=7"}),
              "'--why' is for analysing puzzles read, not with '--generate'");
    EXPECT_TRUE(Contains(Usage(), "\n  --why rRcC=D "));
    EXPECT_TRUE(Contains(Usage(), "\n  why "));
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
    const Options g =
        Parsed({"--generate", "5", "--level=6", "--symmetry", "mirror", "--seed", "18446744073709551615", "--format",
                "line", "--booklet", "out.pdf", "--per-page", "6", "--solutions", "--se-rating"});
    EXPECT_EQ(g.generate, 5);
    EXPECT_EQ(g.level, 6);
    EXPECT_EQ(g.symmetry, analysis::Symmetry::Mirror);
    EXPECT_EQ(g.seed, 18446744073709551615ULL);
    EXPECT_EQ(g.form, OutputForm::Line);
    EXPECT_EQ(g.booklet, "out.pdf");
    EXPECT_EQ(g.perPage, 6);
    EXPECT_TRUE(g.bookletSolutions);
    EXPECT_TRUE(g.bookletSeRating);
    const Options defaults = Parsed({"--generate", "1"});
    EXPECT_EQ(defaults.level, 3);
    EXPECT_EQ(defaults.symmetry, analysis::Symmetry::Rotate180);
    EXPECT_FALSE(defaults.seed.has_value());
    EXPECT_EQ(defaults.perPage, 4);
    EXPECT_FALSE(defaults.bookletSeRating);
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
        {{"--se-rating"}, "'--se-rating' needs '--booklet'"},
        {{"--booklet", "b.pdf", "--se-rating=1"}, "'--se-rating' takes no value"},
        {{"--path="}, "bad value '' for --path (expected a file name)"},
        {{"--generate", "1", "--path", "p.html"}, "'--path' is for a puzzle read, not with '--generate'"},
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
         {"--mode",      "--steps",     "--explain",       "text",       "full_text", "--jobs",    "--first-line",
          "--generate",  "--level",     "--symmetry",      "--seed",     "--format",  "--booklet", "--per-page",
          "--solutions", "--help",      "--version",       "line",       "puzzle",    "mode",      "solutions",
          "reason",      "solution",    "solved_by_logic", "level_name", "score",     "hardest",   "steps",
          "se_rating",   "--se-rating", "micros",          "trace",      "error",     "seed",      "symmetry"})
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
    // The puzzle is dereferenced in the next lines, so the test must stop here when there is none.
    ASSERT_TRUE(json.puzzle.has_value());
    const std::string puzzle = PuzzleLine(json.puzzle->puzzle);
    EXPECT_EQ(json.text.rfind("{\"puzzle\": \"" + puzzle + "\", \"solution\": \"" + PuzzleLine(json.puzzle->solution) +
                                  "\", \"level\": 2, \"level_name\": \"Easy\", \"score\": ",
                              0),
              0U)
        << json.text;
    EXPECT_TRUE(Contains(json.text, ", \"seed\": 42, \"mode\": \"X\", \"symmetry\": \"diagonal\"}")) << json.text;
    o.form = OutputForm::Line;
    // The second call repeats seed 42 with only the output form changed. It must give the same
    // puzzle again, so this also tests that a seed fixes the result.
    EXPECT_EQ(GenerateLine(42, o).text, puzzle);
    // The line analysed again gives the same level.
    EXPECT_TRUE(Contains(*AnalyzeLine(puzzle, 1, Parsed({"--mode", "X"})), "\"level\": 2, \"level_name\": \"Easy\""));
}

// --technique NAME: the name as "hardest" spells it, offered in the mode
// asked (which may come after it), never with --level or without --generate.
TEST(ParseOptions, TechniqueByItsNameInTheModeAsked) {
    EXPECT_FALSE(Parsed({"--generate", "1"}).technique.has_value());
    EXPECT_EQ(Parsed({"--generate", "1", "--technique", "X-Wing"}).technique, analysis::Technique::XWing);
    EXPECT_EQ(Parsed({"--generate=1", "--technique=ALS-XZ"}).technique, analysis::Technique::AlsXz);
    EXPECT_EQ(Parsed({"--technique", "Hidden Quad", "--generate", "1", "--mode", "X"}).technique,
              analysis::Technique::HiddenQuad);
    const std::string expected =
        " (expected a technique as \"hardest\" names it, from those --help lists for the mode)";
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--generate", "1", "--technique", "x-wing"}, "bad value 'x-wing' for --technique" + expected},
        {{"--generate", "1", "--technique", "XWing"}, "bad value 'XWing' for --technique" + expected},
        {{"--generate", "1", "--technique", "Hidden Single"},
         "bad value 'Hidden Single' for --technique in B mode" + expected},
        {{"--generate", "1", "--technique", "Forcing Net", "--mode", "X"},
         "bad value 'Forcing Net' for --technique in X mode" + expected},
        {{"--generate", "1", "--technique", "Hidden Quad"},
         "bad value 'Hidden Quad' for --technique in B mode" + expected},
        {{"--generate", "1", "--technique", "X-Wing", "--level", "4"},
         "'--technique' and '--level' both choose what to make: give one of them"},
        {{"--technique", "X-Wing"}, "'--technique' needs '--generate'"},
        {{"--generate", "1", "--technique"}, "'--technique' needs a value"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.args), c.error);
}

// A practice puzzle's line is a made puzzle's with "hardest" after "score";
// analysed again, its solve's hardest is the technique.  Without
// --technique the line has no "hardest", as before.
TEST(GenerateLine, ATechniqueAddsHardestAndTheBareLineIsThePuzzle) {
    Options o = Parsed({"--generate", "1", "--technique", "Swordfish", "--mode", "X", "--symmetry", "mirror"});
    const LineResult json = GenerateLine(7, o);
    const auto made = analysis::GeneratePractice({analysis::Technique::Swordfish, true, analysis::Symmetry::Mirror, 7});
    ASSERT_TRUE(json.puzzle.has_value());
    ASSERT_TRUE(made.has_value());
    const std::string puzzle = PuzzleLine(made->puzzle);
    EXPECT_EQ(json.puzzle->puzzle, made->puzzle);
    EXPECT_EQ(json.puzzle->level, 4);
    EXPECT_EQ(json.text,
              "{\"puzzle\": \"" + puzzle + "\", \"solution\": \"" + PuzzleLine(made->solution) +
                  "\", \"level\": 4, \"level_name\": \"Hard\", \"score\": " + std::to_string(made->rating.score) +
                  ", \"hardest\": \"Swordfish\", \"seed\": 7, \"mode\": \"X\", \"symmetry\": \"mirror\"}");
    EXPECT_TRUE(Contains(*AnalyzeLine(puzzle, 1, Parsed({"--mode", "X"})), "\"hardest\": \"Swordfish\""));
    o.form = OutputForm::Line;
    EXPECT_EQ(GenerateLine(7, o).text, puzzle);

    const LineResult level = GenerateLine(42, Parsed({"--generate", "1"}));
    EXPECT_FALSE(Contains(level.text, "hardest")) << level.text;
    EXPECT_TRUE(Contains(level.text, ", \"seed\": 42, \"mode\": \"B\", \"symmetry\": \"rotate180\"}")) << level.text;
}

// --help: the option, the field, and each technique offered in a mode
// under its own heading, marked where only one mode offers it.
TEST(Usage, ListsTheTechniquesForTechnique) {
    const std::string usage = Usage();
    EXPECT_TRUE(Contains(usage, "--technique NAME"));
    EXPECT_TRUE(Contains(usage, "with --technique also hardest"));
    const std::size_t list = usage.find("\nTechniques for --technique");
    ASSERT_NE(list, std::string::npos);
    const std::string text = usage.substr(list, usage.find("\n\n", list + 1) + 1 - list);
    for (int t = 0; t < analysis::kTechniqueCount; ++t) {
        const auto technique = static_cast<analysis::Technique>(t);
        const bool b = analysis::PracticeOffered(technique, false), x = analysis::PracticeOffered(technique, true);
        const std::string name = analysis::TechniqueId(technique);
        // Names followed by what marks them, so "X-Wing" is not found in "Finned X-Wing".
        const std::string mark = b && x ? "" : b ? " (B only)" : " (X only)";
        const bool listed = Contains(text, " " + name + mark + ",") || Contains(text, " " + name + mark + "\n");
        EXPECT_EQ(listed, b || x) << name;
    }
    EXPECT_TRUE(Contains(text, "Hidden Quad (X only)"));
}

// Items that finish out of order are still handed on in order, each once,
// also when there are more than the threads may run ahead.
TEST(RunInOrder, HandsResultsOnInOrderWhateverFinishesFirst) {
    for (int jobs : {1, 2, 4}) {
        // The last callback appends to this vector without a lock, which relies on RunInOrder
        // never running two of those calls at once.
        std::vector<std::size_t> seen;
        RunInOrder(
            700, jobs,
            [](std::size_t i) {
                // Items 0, 97, 194 and so on up to 679 sleep, so with several threads the items
                // after them tend to finish first and have to wait for their turn.
                if (i % 97 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));
                return i * i;
            },
            [&](std::size_t i, std::size_t&& square) {
                EXPECT_EQ(square, i * i);
                seen.push_back(i);
            });
        // With exactly 700 entries and entry i equal to i, no item can be missing, repeated or out
        // of place.
        ASSERT_EQ(seen.size(), 700U) << jobs;
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i) << jobs;
    }
}

}  // namespace
}  // namespace masume::cli
