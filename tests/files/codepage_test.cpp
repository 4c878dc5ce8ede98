#include "files/codepage.h"

#include <gtest/gtest.h>

namespace masume {
namespace {

TEST(Codepage, MemoGoesToCp932ByteForByte) {
    EXPECT_EQ(Utf8ToCp932("メモ"), std::string("\x83\x81\x83\x82"));
    EXPECT_EQ(Utf8ToCp932("abc 123"), std::string("abc 123"));
    EXPECT_EQ(Utf8ToCp932(""), std::string());
    // Characters Japanese Windows writes that strict Shift_JIS lacks.
    EXPECT_EQ(Utf8ToCp932("～"), std::string("\x81\x60"));
    EXPECT_EQ(Utf8ToCp932("①"), std::string("\x87\x40"));
    EXPECT_EQ(Utf8ToCp932("ｽﾃｯﾌﾟ"), std::string("\xBD\xC3\xAF\xCC\xDF"));
}

TEST(Codepage, CharactersWithoutACp932FormAreRefused) {
    EXPECT_FALSE(Utf8ToCp932("😀"));
    EXPECT_FALSE(Utf8ToCp932("数独 é"));
    EXPECT_FALSE(Utf8ToCp932("\xFF"));
}

TEST(Codepage, MemoFromAFileIsUtf8WhenItIsValidUtf8AndCp932Otherwise) {
    EXPECT_EQ(MemoFromFile("\x83\x81\x83\x82"), "メモ");
    EXPECT_EQ(MemoFromFile("メモ"), "メモ");
    EXPECT_EQ(MemoFromFile("plain"), "plain");
    EXPECT_EQ(MemoFromFile("\x81\x60\x87\x40"), "～①");
    // A byte that is no CP932 character becomes U+FFFD; the rest is kept.
    EXPECT_EQ(MemoFromFile("a\xA0" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(MemoFromFile("\x83"), "\xEF\xBF\xBD");
}

TEST(Codepage, Utf8CheckRefusesBrokenSequences) {
    for (const char* bad : {"\xC0\x80", "\xE3\x83", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE3\x83\x41"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    for (const char* good : {"", "a", "メモ", "😀", "\xC2\x80"}) EXPECT_TRUE(IsValidUtf8(good)) << good;
}

}  // namespace
}  // namespace masume
