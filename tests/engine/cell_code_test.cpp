/*
 * Runs small tables of examples through the cell code: the signed value a text decodes to, the
 * texts refused with DecodeError, the digit inside a value, and which texts count as candidate
 * lists.
 */
#include "engine/cell_code.h"

#include <gtest/gtest.h>

namespace masume {
namespace {

TEST(DecodeCellText, DecodesEveryKindOfText) {
    const struct {
        const char* text;
        // A list of two or more digits decodes to 0 just as an open cell does, so the value alone
        // cannot tell the two apart.
        int value;
    } cases[] = {
        {"", 0},      {"0", 0},     {"  0", 0},   {"7", 7},  {"  7", 7},  {"-7", -7},       {" -7", -7},
        {"-17", -17}, {"-11", -11}, {"-19", -19}, {"27", 0}, {"1357", 0}, {"123456789", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeCellText(c.text), c.value) << '"' << c.text << '"';
}

TEST(DecodeCellText, RefusesTextsThatAreNoCellCode) {
    for (const char* text : {"a", "5 ", " ", "   ", "-", "--5", "5-", "+5", "1.5", "-10", "-20", "-99", "1234567890"})
        EXPECT_THROW(DecodeCellText(text), DecodeError) << '"' << text << '"';
}

TEST(CodeDigit, GivesTheDigitOfEveryKind) {
    EXPECT_EQ(CodeDigit(0), 0);
    // 7, -7 and -17 share the digit 7; the sign and the added ten only mark its kind.
    EXPECT_EQ(CodeDigit(7), 7);
    EXPECT_EQ(CodeDigit(-7), 7);
    EXPECT_EQ(CodeDigit(-17), 7);
    EXPECT_EQ(CodeDigit(-11), 1);
    EXPECT_EQ(CodeDigit(9), 9);
}

TEST(IsCandidateList, AcceptsOnlyAscendingListsOfTwoToNineDigits) {
    for (const char* yes : {"12", "27", "1357", "123456789"}) EXPECT_TRUE(IsCandidateList(yes)) << yes;
    for (const char* no : {"", "5", "21", "11", "10", "0", " 12", "12 ", "1234567890", "-12"})
        EXPECT_FALSE(IsCandidateList(no)) << '"' << no << '"';
}

}  // namespace
}  // namespace masume
