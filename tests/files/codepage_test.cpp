#include "files/codepage.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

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

// Every memo this program saves reads back as it was, also where its CP932
// bytes happen to be valid UTF-8 (half-width katakana: 「ﾏｽ」 is CF BD, which
// is UTF-8 for 「Ͻ」).
TEST(Codepage, SavedMemosReadBackAsTheyWere) {
    for (const char* memo : {
             "ﾏｽﾃｽ",
             "ﾏｽ",
             "ﾃｽ",
             "ｽﾃｯﾌﾟ",
             "ﾃｽﾄ",
             "ｱｲｳｴｵ",
             "ﾊﾟｽﾞﾙ ﾃｽﾄ 1",  // half-width katakana alone
             "数独ﾏｽﾒ",
             "ﾏｽ目の問題",
             "難問ﾃｽ（上級）",  // mixed with kanji
             "abc 123",
             "Masume test #7",
             "",  // ASCII, empty
             "～①　「」【】＃＄％",
             "ＡＢＣ１２３",
             "§°±×÷",  // full-width symbols
             "メモ",
             "ひらがなとカタカナ",
             "蝎",
             "錆びた鑰",  // kana, second-level kanji
         }) {
        const auto bytes = Utf8ToCp932(memo);
        ASSERT_TRUE(bytes) << memo;
        EXPECT_EQ(MemoFromFile(*bytes), memo);
    }
}

// A memo typed in UTF-8 with a Linux editor is still read as UTF-8.
TEST(Codepage, Utf8MemosOfKanaAndKanjiReadAsUtf8) {
    for (const char* memo : {
             "あい",
             "メモ",
             "数独",
             "キ",
             "ス(i",
             "ゼエロc",
             "数独の問題です。",
             "東京タワー2024年",
             "ひらがな、カタカナ、漢字。",
             "上級：手詰りのあと候補を消す",
             "テスト　全角の空白",
             "ＡＢＣ（全角）",
             "難問その3",
             "鬱",
             "薔薇",
         }) {
        EXPECT_EQ(MemoFromFile(memo), memo);
    }
}

TEST(Codepage, BytesValidInNeitherCodePageKeepWhatCanBeRead) {
    EXPECT_EQ(MemoFromFile("\x83\x81\x83\x82"), "メモ");
    EXPECT_EQ(MemoFromFile("plain"), "plain");
    EXPECT_EQ(MemoFromFile("\x81\x60\x87\x40"), "～①");
    // A byte that is no CP932 character becomes U+FFFD; the rest is kept.
    EXPECT_EQ(MemoFromFile("a\xA0"
                           "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(MemoFromFile("\x83"), "\xEF\xBF\xBD");
}

// Characters of the code page by their CP932 codes.
std::vector<std::string> Characters(unsigned firstLead, unsigned lastLead) {
    std::vector<std::string> out;
    for (unsigned lead = firstLead; lead <= lastLead; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const char code[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            if (const auto ch = Cp932ToUtf8(std::string_view(code, 2))) out.push_back(*ch);
        }
    return out;
}

// Many generated memos of every character of CP932 below 0xE0 00: ASCII,
// half-width katakana, symbols, kana, Greek and Cyrillic, and the kanji of
// both levels up to lead byte 0x9F, in every mixture.
TEST(Codepage, GeneratedMemosReadBackAsTheyWere) {
    std::vector<std::string> ascii, halfWidth;
    for (char c = 0x20; c < 0x7F; ++c) ascii.emplace_back(1, c);
    for (unsigned b = 0xA1; b <= 0xDF; ++b) halfWidth.push_back(*Cp932ToUtf8(std::string(1, static_cast<char>(b))));
    const std::vector<std::string> symbols = Characters(0x81, 0x87), kanji = Characters(0x88, 0x9F);
    ASSERT_GT(symbols.size(), 600u);
    ASSERT_GT(kanji.size(), 4000u);
    std::vector<std::string> all = ascii;
    for (const std::vector<std::string>* set :
         std::vector<const std::vector<std::string>*>{&halfWidth, &symbols, &kanji})
        all.insert(all.end(), set->begin(), set->end());
    const std::vector<const std::vector<std::string>*> pools = {&all, &halfWidth, &ascii, &symbols, &kanji};

    std::mt19937 rng(932);
    for (int i = 0; i < 20000; ++i) {
        std::string memo;
        const int length = 1 + static_cast<int>(rng() % 16);
        for (int k = 0; k < length; ++k) {
            const auto& pool = *pools[rng() % pools.size()];
            memo += pool[rng() % pool.size()];
        }
        const auto bytes = Utf8ToCp932(memo);
        ASSERT_TRUE(bytes) << memo;
        ASSERT_EQ(MemoFromFile(*bytes), memo) << "memo " << i;
    }
}

TEST(Codepage, QuotesAreDecodedAndShort) {
    EXPECT_EQ(QuoteFromFile("\x83\x81\x83\x82"), "メモ");
    EXPECT_EQ(QuoteFromFile("a\tb"), "a b");
    EXPECT_EQ(QuoteFromFile(std::string(10'000'000, '7')), std::string(24, '7') + "…");
    // Cut where no character of its code page is split.
    std::string cp932;
    for (int i = 0; i < 60; ++i) cp932 += "\x83\x81";  // 「メ」 sixty times
    std::string expected;
    for (int i = 0; i < 24; ++i) expected += "メ";
    EXPECT_EQ(QuoteFromFile(cp932), expected + "…");
    std::string utf8;
    for (int i = 0; i < 60; ++i) utf8 += "メ";
    EXPECT_EQ(QuoteFromFile(utf8), expected + "…");
}

TEST(Codepage, Utf8CheckRefusesBrokenSequences) {
    for (const char* bad : {"\xC0\x80", "\xE3\x83", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE3\x83\x41"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    for (const char* good : {"", "a", "メモ", "😀", "\xC2\x80"}) EXPECT_TRUE(IsValidUtf8(good)) << good;
}

}  // namespace
}  // namespace masume
