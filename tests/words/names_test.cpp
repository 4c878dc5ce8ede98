// The names the words library gives in each language: techniques (and the
// Japanese title with the English name), levels, cells, units, the language
// codes.
#include <gtest/gtest.h>

#include <set>

#include "analysis/rating.h"
#include "engine/geometry.h"
#include "words/words.h"

namespace masume::words {
namespace {

using analysis::Technique;

TEST(TechniqueNames, EveryTechniqueHasADistinctNameInEachLanguage) {
    std::set<std::string> japanese, english;
    for (int t = 0; t < analysis::kTechniqueCount; ++t) {
        const auto technique = static_cast<Technique>(t);
        japanese.insert(TechniqueName(technique, Language::Japanese));
        english.insert(TechniqueName(technique, Language::English));
    }
    EXPECT_EQ(japanese.size(), static_cast<std::size_t>(analysis::kTechniqueCount));
    EXPECT_EQ(english.size(), static_cast<std::size_t>(analysis::kTechniqueCount));
    EXPECT_FALSE(japanese.count(""));
    EXPECT_FALSE(english.count(""));
}

TEST(TechniqueNames, AsThePlayersWriteThem) {
    struct Case {
        Technique technique;
        const char* japanese;
        const char* english;
        const char* title;  // in Japanese
    };
    const Case cases[] = {
        {Technique::HiddenSingle, "ヒドゥンシングル", "Hidden Single", "ヒドゥンシングル（Hidden Single）"},
        {Technique::XWing, "Xウィング", "X-Wing", "Xウィング（X-Wing）"},
        {Technique::LockedPointing, "ポインティング", "Locked Candidates Type 1 (Pointing)",
         "ポインティング（Locked Candidates Type 1 (Pointing)）"},
        {Technique::NestedForcingNet, "入れ子の強制ネット", "Nested Forcing Net",
         "入れ子の強制ネット（Nested Forcing Net）"},
        {Technique::DeathBlossom, "デスブロッサム", "Death Blossom", "デスブロッサム（Death Blossom）"},
        // The same in both: named once.
        {Technique::AlsXz, "ALS-XZ", "ALS-XZ", "ALS-XZ"},
        {Technique::AlsXyChain, "ALS-XY-Chain", "ALS-XY-Chain", "ALS-XY-Chain"},
        {Technique::BugPlusOne, "BUG+1", "BUG+1", "BUG+1"},
        {Technique::SueDeCoq, "スー・デ・コック", "Sue de Coq", "スー・デ・コック（Sue de Coq）"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TechniqueName(c.technique, Language::Japanese), c.japanese);
        EXPECT_EQ(TechniqueName(c.technique, Language::English), c.english);
        EXPECT_EQ(TechniqueTitle(c.technique, Language::Japanese), c.title);
        EXPECT_EQ(TechniqueTitle(c.technique, Language::English), c.english);
    }
}

// No title names a technique twice, whatever the names come to hold (a
// Japanese name that already carries the English one in brackets, say).
TEST(TechniqueNames, NoTitleNamesATechniqueTwice) {
    auto count = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    };
    for (int t = 0; t < analysis::kTechniqueCount; ++t) {
        const auto technique = static_cast<Technique>(t);
        const std::string english = TechniqueName(technique, Language::English);
        const std::string japanese = TechniqueName(technique, Language::Japanese);
        for (Language language : {Language::Japanese, Language::English}) {
            const std::string title = TechniqueTitle(technique, language);
            SCOPED_TRACE(title);
            EXPECT_EQ(count(title, english), 1);
            if (language == Language::Japanese) {
                EXPECT_EQ(count(title, japanese), 1);
            }
        }
    }
}

// The English names are the identifiers masume-analyze writes, which stay.
TEST(TechniqueNames, EnglishNamesAreTheIdentifiers) {
    for (int t = 0; t < analysis::kTechniqueCount; ++t) {
        const auto technique = static_cast<Technique>(t);
        EXPECT_EQ(TechniqueName(technique, Language::English), analysis::TechniqueId(technique));
    }
}

TEST(LevelNames, EveryLevelAndBeyondLogicForAnythingElse) {
    const char* japanese[] = {"論理外", "入門", "初級", "中級", "上級", "難問", "超難問"};
    const char* english[] = {"Beyond logic", "Simple", "Easy", "Medium", "Hard", "Expert", "Extreme"};
    for (int level = 0; level <= analysis::kHighestLevel; ++level) {
        EXPECT_EQ(LevelName(level, Language::Japanese), japanese[level]);
        EXPECT_EQ(LevelName(level, Language::English), english[level]);
        EXPECT_EQ(LevelLabel(level, Language::Japanese), std::string(japanese[level]) + " " + english[level]);
        EXPECT_EQ(LevelLabel(level, Language::English), english[level]);
        EXPECT_EQ(LevelName(level, Language::English), analysis::LevelId(level));
    }
    for (int outside : {-1, 7, 100}) {
        EXPECT_EQ(LevelName(outside, Language::Japanese), "論理外");
        EXPECT_EQ(LevelName(outside, Language::English), "Beyond logic");
    }
}

TEST(CellAndUnitNames, RowFirstInBothLanguages) {
    EXPECT_EQ(CellName(CellIndex(5, 3), Language::Japanese), "3行5列");
    EXPECT_EQ(CellName(CellIndex(5, 3), Language::English), "r3c5");
    EXPECT_EQ(CellName(CellIndex(9, 1), Language::English), "r1c9");
    struct Case {
        int unit;
        const char* japanese;
        const char* english;
    };
    const Case cases[] = {
        {RowUnit(3), "3行", "row 3"},
        {ColumnUnit(5), "5列", "column 5"},
        {BoxUnit(4), "ブロック4", "box 4"},
        {kFirstDiagonalUnit, "右下がりの対角線", "the main diagonal"},
        {kFirstDiagonalUnit + 1, "右上がりの対角線", "the anti-diagonal"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitName(c.unit, Language::Japanese), c.japanese);
        EXPECT_EQ(UnitName(c.unit, Language::English), c.english);
    }
}

TEST(LanguageCodes, ReadAndWrittenBackAndOthersRefused) {
    for (Language l : {Language::Japanese, Language::English}) EXPECT_EQ(LanguageFromCode(LanguageCode(l)), l);
    EXPECT_EQ(LanguageFromCode("ja"), Language::Japanese);
    EXPECT_EQ(LanguageFromCode("en"), Language::English);
    for (const char* other : {"", "de", "JA", "english", "ja "}) EXPECT_FALSE(LanguageFromCode(other)) << other;
}

}  // namespace
}  // namespace masume::words
