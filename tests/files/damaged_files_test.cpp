// Damaged files are refused with the line and what is wrong; no file, however
// damaged, crashes the readers (run under the sanitizers).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/cell_code.h"
#include "files/puzzle_files.h"
#include "tests/files/fixtures.h"

namespace masume {
namespace {

// Changes the first place where from occurs and leaves the rest alone. The expectation only
// records a text that is not in the fixture; replace at npos then throws std::out_of_range, so no
// case goes on with undamaged bytes.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

TEST(DamagedFiles, ProblemFilesAreRefusedAtTheirLine) {
    const std::string good = testing::kProblemFile;
    const struct {
        std::string bytes;
        int line;
    } cases[] = {
        {Replace(good, "  5,", "  a,"), 1},       {Replace(good, "  5,", " 5 ,"), 1},  // blank after the digits
        {Replace(good, "  5,", "   ,"), 1},                                            // blanks only
        {Replace(good, "  5,", " +5,"), 1},       {Replace(good, "  5,", " 10,"), 1},  // no cell code
        {Replace(good, "  5,", " 27,"), 1},  // lists are not kept in problem files
        {Replace(good, "  5,", "-10,"), 1},       {Replace(good, "  5,", "-20,"), 1},
        {Replace(good, "0,  9\r", "0, x9\r"), 9}, {Replace(good, "0,  9\r", "0, -\r"), 9},
    };
    for (const auto& c : cases) {
        const auto r = ReadProblemFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<FileError>(r)) << c.bytes.substr(0, 40);
        EXPECT_EQ(std::get<FileError>(r).line, c.line);
        EXPECT_FALSE(JapaneseText(std::get<FileError>(r).what).empty());
    }
}

TEST(DamagedFiles, StepFilesAreRefusedAtTheirLine) {
    const std::string good = testing::StepFile();
    std::string longer = good;
    longer.replace(0, 3, "B,2");  // promises a third block
    std::string missingRow = good.substr(0, good.rfind("0,0,0,0,0,0,0,0,0,\r\n"));
    const struct {
        std::string bytes;
        int line;
    } cases[] = {
        {Replace(good, "B,1", "B,"), 1},
        {Replace(good, "B,1", "B"), 1},
        {Replace(good, "B,1", "B,x"), 1},
        {Replace(good, "B,1", "B,-1"), 1},
        {Replace(good, "B,1", "B,101"), 1},
        {Replace(good, "B,1", "B,1 "), 1},
        {"", 1},
        {longer, 23},
        {missingRow, 22},
        {Replace(good, "\r\n1\r\n", "\r\none\r\n"), 13},
        {Replace(good, "5,-3,-17,246,", "5,-3,-17,264,"), 14},  // not ascending
        {Replace(good, "5,-3,-17,246,", "5,-3,-17,12a,"), 14},
        {Replace(good, "5,-3,-17,246,", "5,-3,-17,-21,"), 14},
        {Replace(good, "5,-3,-17,246,24,18,16,68,-9,", "5,-3,-17,246,24,18,16,68,-9"), 14},
        {Replace(good, "  5, -3,", "  5 , -3,"), 4},
    };
    for (const auto& c : cases) {
        const auto r = ReadStepFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<FileError>(r)) << c.bytes.substr(0, 40);
        EXPECT_EQ(std::get<FileError>(r).line, c.line) << JapaneseText(std::get<FileError>(r).what);
    }
}

// A line missing in the middle of a step file is reported where the blocks
// stop making sense, not at the end of the file.
TEST(DamagedFiles, TheFirstWrongLineIsNamed) {
    const std::string good = testing::StepFile();
    std::string noRow = good;
    const size_t row2 = noRow.find("0,0,0,0,0,0,0,0,0,\r\n");  // line 5, row 2 of step 0
    noRow.erase(row2, 20);
    const auto r = ReadStepFile(noRow);
    ASSERT_TRUE(std::holds_alternative<FileError>(r));
    EXPECT_EQ(std::get<FileError>(r).line, 12) << "the number of step 1, read as row 9 of step 0";
}

// Refusals quote the bad text decoded and short, however long it is.
TEST(DamagedFiles, BadTextIsQuotedDecodedAndShort) {
    const std::string good = testing::StepFile();
    const struct {
        std::string bytes;
        std::string quoted;
    } cases[] = {
        {Replace(good, "5,-3,-17,246,", "5,-3,-17,\x83\x81\x83\x82,"), "\"メモ\""},
        {Replace(good, "5,-3,-17,246,", "5,-3,-17," + std::string(10'000'000, '9') + ","),
         "\"" + std::string(24, '9') + "…\""},
        {Replace(good, "\r\n1\r\n", "\r\n\x88\xea\r\n"), "\"一\""},
        {Replace(good, "B,1", "B,\x83\x81"), "\"メ\""},
    };
    for (const auto& c : cases) {
        const auto r = ReadStepFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<FileError>(r));
        const std::string what = JapaneseText(std::get<FileError>(r).what);
        EXPECT_NE(what.find(c.quoted), std::string::npos) << what.substr(0, 200);
        EXPECT_LT(what.size(), 200u);
    }
    std::string problem = testing::kProblemFile;
    problem.replace(0, 3, "\x83\x81 ");
    const auto p = ReadProblemFile(problem);
    ASSERT_TRUE(std::holds_alternative<FileError>(p));
    EXPECT_NE(JapaneseText(std::get<FileError>(p).what).find("\"メ \""), std::string::npos)
        << JapaneseText(std::get<FileError>(p).what);
}

TEST(DamagedFiles, LinesEndingInCrAloneAreLines) {
    // The CRs go first: turning each LF of a CR LF file into a CR would leave two CRs in a row,
    // and so an empty line after every line.
    std::string mac = testing::WithLf(testing::kProblemFile);
    std::replace(mac.begin(), mac.end(), '\n', '\r');
    const auto p = ReadProblemFile(mac);
    ASSERT_TRUE(std::holds_alternative<Problem>(p));
    EXPECT_EQ(std::get<Problem>(p).cells, std::get<Problem>(ReadProblemFile(testing::kProblemFile)).cells);
    EXPECT_TRUE(std::get<Problem>(p).xMode);
    EXPECT_EQ(std::get<Problem>(p).memo, "メモ");

    std::string steps = testing::WithLf(testing::StepFile());
    std::replace(steps.begin(), steps.end(), '\n', '\r');
    const auto r = ReadStepFile(steps);
    ASSERT_TRUE(std::holds_alternative<StepRecord>(r));
    EXPECT_EQ(std::get<StepRecord>(r).steps, std::get<StepRecord>(ReadStepFile(testing::StepFile())).steps);
}

TEST(DamagedFiles, RandomDamageIsEitherReadOrRefused) {
    // The seed is fixed, so a round that fails will fail again on the next run.
    std::mt19937 rng(20261215);
    const std::string sources[] = {testing::kProblemFile, testing::StepFile()};
    // An array of single characters has no closing NUL of its own, so sizeof gives exactly the
    // twelve bytes listed, '\0' included.
    const char bytes[] = {'0', '9', '-', ',', ' ', '\r', '\n', 'X', '\x83', '\0', '5', '\xFF'};
    int read = 0, refused = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string s = sources[i % 2];
        const int edits = 1 + static_cast<int>(rng() % 4);
        // An erase or a cut at 0 can leave the text empty, and the modulo by its size would then
        // divide by zero.
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const size_t at = rng() % s.size();
            switch (rng() % 4) {
                case 0: s[at] = bytes[rng() % sizeof bytes]; break;
                // Asks for one to eight bytes; erase stops at the end of the text.
                case 1: s.erase(at, 1 + rng() % 8); break;
                case 2: s.insert(at, 1, bytes[rng() % sizeof bytes]); break;
                case 3: s.resize(at); break;
            }
        }
        if (i % 2 == 0) {
            const auto r = ReadProblemFile(s);
            (std::holds_alternative<Problem>(r) ? read : refused)++;
            continue;
        }
        const auto r = ReadStepFile(s);
        (std::holds_alternative<StepRecord>(r) ? read : refused)++;
        // A record that was read holds only texts that decode.
        if (const auto* rec = std::get_if<StepRecord>(&r)) {
            for (const auto& step : rec->steps)
                for (const auto& t : step) ASSERT_TRUE(TryDecodeCellText(t)) << t;
        }
    }
    // Both outcomes have to occur, or the loop would have exercised only one side of the readers.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace masume
