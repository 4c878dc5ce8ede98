// masume-analyze's line handling and JSON: skipped lines, CR, malformed
// lines, the fields of a result, --steps, escaping and the options.
#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/analyze_json.h"

namespace masume::cli {
namespace {

const std::string kPuzzle = "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";
const std::string kSolution = "683154972159372846742986351827645139496731285315298764271563498964827513538419627";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(AnalyzeLine, SkipsCommentsAndEmptyLinesAndIgnoresATrailingCr) {
    const Options o;
    EXPECT_FALSE(AnalyzeLine("", 1, o).has_value());
    EXPECT_FALSE(AnalyzeLine("\r", 1, o).has_value());
    EXPECT_FALSE(AnalyzeLine("# a comment", 1, o).has_value());
    const auto plain = AnalyzeLine(kPuzzle, 1, o);
    const auto withCr = AnalyzeLine(kPuzzle + "\r", 1, o);
    ASSERT_TRUE(plain && withCr);
    EXPECT_TRUE(Contains(*withCr, "\"puzzle\": \"" + kPuzzle + "\""));
    EXPECT_FALSE(Contains(*withCr, "\\r"));
}

TEST(AnalyzeLine, ResultFields) {
    const auto json = AnalyzeLine(kPuzzle, 1, Options{});
    ASSERT_TRUE(json);
    EXPECT_EQ(json->rfind("{\"puzzle\": \"" + kPuzzle + "\", \"mode\": \"B\", \"solutions\": 1, \"solution\": \"" +
                              kSolution + "\", \"solved_by_logic\": true, \"hardest\": \"",
                          0),
              0U)
        << *json;
    EXPECT_TRUE(Contains(*json, "\"steps\": "));
    EXPECT_TRUE(Contains(*json, "\"micros\": "));
    EXPECT_FALSE(Contains(*json, "trace"));
    EXPECT_EQ(json->back(), '}');
}

TEST(AnalyzeLine, ZerosAreOpenCellsAndEchoedAsGiven) {
    std::string zeros = kPuzzle;
    for (char& ch : zeros)
        if (ch == '.') ch = '0';
    const auto json = AnalyzeLine(zeros, 1, Options{});
    ASSERT_TRUE(json);
    EXPECT_TRUE(Contains(*json, "\"puzzle\": \"" + zeros + "\""));
    EXPECT_TRUE(Contains(*json, "\"solution\": \"" + kSolution + "\""));
}

TEST(AnalyzeLine, NoAndManySolutions) {
    std::string none = kPuzzle;
    none[8] = '6';  // a second 6 in row 1
    const auto a = AnalyzeLine(none, 1, Options{});
    EXPECT_TRUE(Contains(*a, "\"solutions\": 0, \"solution\": \"\", \"solved_by_logic\": false, \"hardest\": \"\""))
        << *a;
    const auto b = AnalyzeLine(std::string(81, '.'), 1, Options{});
    EXPECT_TRUE(Contains(*b, "\"solutions\": 2, \"solution\": \"\", \"solved_by_logic\": false")) << *b;
}

TEST(AnalyzeLine, MalformedLinesSayWhatIsWrong) {
    struct Case {
        std::string line;
        std::string error;
    };
    const Case cases[] = {
        {kPuzzle.substr(0, 80), "expected 81 characters, got 80"},
        {kPuzzle + "1", "expected 81 characters, got 82"},
        {std::string("x").append(kPuzzle, 1), "unexpected character 'x' at position 1"},
        {kPuzzle.substr(0, 80) + "\"", "unexpected character '\\\"' at position 81"},
        {kPuzzle.substr(0, 40) + "\t" + kPuzzle.substr(41), "unexpected character 0x09 at position 41"},
    };
    for (const Case& c : cases) {
        const auto json = AnalyzeLine(c.line, 7, Options{});
        ASSERT_TRUE(json);
        EXPECT_EQ(*json, "{\"line\": 7, \"error\": \"" + c.error + "\"}");
    }
}

TEST(AnalyzeLine, StepsTraceShape) {
    Options o;
    o.steps = true;
    const auto json = AnalyzeLine(kPuzzle, 1, o);
    ASSERT_TRUE(json);
    EXPECT_TRUE(Contains(*json, ", \"trace\": [{\"technique\": \""));
    EXPECT_TRUE(Contains(*json, "\"place\": [{\"r\": "));
    EXPECT_TRUE(Contains(*json, "\"remove\": []"));  // singles remove nothing
    EXPECT_EQ(json->substr(json->size() - 2), "]}");
}

TEST(AnalyzeLine, XModeUsesTheDiagonals) {
    // Minimal X puzzle: one solution in X mode, more without the diagonals.
    const std::string x = "..8..3...3.4........2.79.......5..7.8....1......4......1.....6...............81..";
    Options o;
    o.xMode = true;
    EXPECT_TRUE(Contains(*AnalyzeLine(x, 1, o), "\"mode\": \"X\", \"solutions\": 1"));
    EXPECT_TRUE(Contains(*AnalyzeLine(x, 1, Options{}), "\"mode\": \"B\", \"solutions\": 2"));
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
    EXPECT_EQ(JsonString("ブロック4"), "\"ブロック4\"");
}

TEST(ParseOptions, ModesStepsAndErrors) {
    EXPECT_FALSE(ParseOptions({})->xMode);
    EXPECT_TRUE(ParseOptions({"--mode", "X"})->xMode);
    EXPECT_TRUE(ParseOptions({"--mode=X", "--steps"})->steps);
    EXPECT_FALSE(ParseOptions({"--mode", "B"})->xMode);
    EXPECT_FALSE(ParseOptions({"--mode", "Y"}).has_value());
    EXPECT_FALSE(ParseOptions({"--mode"}).has_value());
    EXPECT_FALSE(ParseOptions({"--fast"}).has_value());
}

TEST(AnalyzeStream, OneObjectPerLineWithInputLineNumbers) {
    std::istringstream in("# set\n" + kPuzzle + "\r\n\nbad\n" + kPuzzle + "\n");
    std::ostringstream out;
    EXPECT_TRUE(AnalyzeStream(in, out, Options{}));
    std::istringstream lines(out.str());
    std::string l1, l2, l3, rest;
    std::getline(lines, l1);
    std::getline(lines, l2);
    std::getline(lines, l3);
    EXPECT_FALSE(std::getline(lines, rest));
    EXPECT_TRUE(Contains(l1, "\"solutions\": 1"));
    EXPECT_EQ(l2, "{\"line\": 4, \"error\": \"expected 81 characters, got 3\"}");
    EXPECT_TRUE(Contains(l3, "\"solutions\": 1"));
}

}  // namespace
}  // namespace masume::cli
