// The English sentences: one fixture position per kind of sentence read
// word for word where the wording matters, every step of the committed sets
// and every verdict free of Japanese and never empty, and the short form of
// a long net laid out as in Japanese.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "analysis/analysis.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"
#include "tests/words/step_samples.h"
#include "words/words.h"

namespace masume::words {
namespace {

// The first Japanese character of a UTF-8 text (kana, kanji, CJK punctuation,
// full-width forms), or 0.
char32_t FirstJapanese(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t c = b;
        int more = 0;
        if (b >= 0xF0) {
            c = b & 0x07U;
            more = 3;
        } else if (b >= 0xE0) {
            c = b & 0x0FU;
            more = 2;
        } else if (b >= 0xC0) {
            c = b & 0x1FU;
            more = 1;
        }
        for (int k = 1; k <= more && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        i += static_cast<std::size_t>(more) + 1;
        const bool japanese = (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
                              (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
                              (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
        if (japanese) return c;
    }
    return 0;
}

void ExpectPlainEnglish(const std::string& text, const std::string& what) {
    EXPECT_FALSE(text.empty()) << what;
    EXPECT_EQ(FirstJapanese(text), 0U) << what << ": " << text;
}

std::optional<analysis::Step> FixtureStep(const std::string& file, const std::string& technique) {
    for (const testing::FixturePosition& f : testing::FixturePositions(file))
        if (f.technique == technique) return analysis::NextStep(f.position, true);
    return std::nullopt;
}

TEST(FirstJapanese, FindsKanaKanjiAndFullWidthFormsOnly) {
    EXPECT_EQ(FirstJapanese("r3c5=2 → r4c5≠2 … box 4"), 0U);
    EXPECT_EQ(FirstJapanese("row 3の"), U'の');
    EXPECT_EQ(FirstJapanese("Xウィング"), U'ウ');
    EXPECT_EQ(FirstJapanese("3行"), U'行');
    EXPECT_EQ(FirstJapanese("a（b"), U'（');
    EXPECT_EQ(FirstJapanese("「"), U'「');
}

// One position per kind of sentence, each read as a player would write it.
TEST(EnglishSentences, ReadAsWrittenForARepresentativeStepOfEachKind) {
    struct Case {
        const char* technique;
        const char* expected;
    };
    // "": only plain English is asked of it.
    const Case cases[] = {
        {"Full House", "r5c8 is the only open cell in row 5, so it is 8."},
        {"Naked Single", ""},
        {"Hidden Single", "In box 3, 1 can only go in r3c9."},
        {"Locked Candidates Type 1 (Pointing)",
         "In box 7, 9 can only go in r8c1 or r8c3, where it meets row 8, so 9 can be removed from the other cells of "
         "row 8: r8c6 and r8c9."},
        {"Naked Pair",
         "In box 1, the two cells r2c3 and r3c1 hold only the candidates 7 and 9, so 7 and 9 can be removed from the "
         "other cells of box 1."},
        {"Hidden Pair", ""},
        {"X-Wing",
         "In rows 5 and 8, 7 can only go in columns 4 and 8, so 7 can be removed from the other cells of columns 4 and "
         "8: r4c4, r4c8 and r9c4."},
        {"Finned X-Wing", ""},
        {"XY-Wing", ""},
        {"XYZ-Wing", ""},
        {"W-Wing", ""},
        {"Skyscraper",
         "8 has only two places in each of rows 6 and 8; since r6c7 and r8c7 are in the same column, r6c6 or r8c8 is "
         "8, so 8 can be removed from the cells that see both: r2c2."},
        {"2-String Kite", ""},
        {"Empty Rectangle", ""},
        {"Simple Colors", ""},
        {"Unique Rectangle Type 1",
         "The candidates 3 and 8 of r5c3, r5c7, r6c3 and r6c7 form a unique rectangle: the other three cells hold only "
         "these two, so 3 and 8 can be removed from r5c3 (the puzzle has one solution)."},
        {"Unique Rectangle Type 2", ""},
        {"Unique Rectangle Type 3", ""},
        {"Unique Rectangle Type 4", ""},
        {"BUG+1", ""},
        {"X-Chain", ""},
        {"AIC",
         "In the chain r3c4(9)={r4c4,r6c4}(9)-r6c5(9)=r6c5(5)-r4c6(5)=r3c6(5), one of the two ends is true and they "
         "see each other, so r3c6 loses 9."},
        {"ALS-XZ", ""},
        {"Sue de Coq",
         "Where column 1 meets box 1, r1c1, r2c1 and r3c1 hold 1, 2, 6, 7, 8 and 9. With r4c1 and r5c1 (2, 7, 8) in "
         "column 1 and r3c2 and r3c3 (1, 4, 6, 9) in box 1, these seven cells take seven digits once each, 1, 2, 4, 6, "
         "7, 8 and 9, since among them the digits 2, 7 and 8 can only go in column 1 and the digits 1, 4, 6 and 9 only "
         "in box 1. The candidates that see all the places of one of them there can be removed: 2 from r7c1, 9 from "
         "r1c2, 9 from r2c2 and 6 from r1c3."},
        {"ALS-XY-Wing",
         "In the chain of almost locked sets r2c1, r2c3, r2c5 and r2c8 (1, 2, 3, 5, 7) in row 2 -5- r1c7 (2, 5) in row "
         "1 -2- r4c7, r4c9, r5c9, r6c7 and r6c9 (2, 3, 4, 5, 7, 8) in box 6, each linking digit cannot be in both sets "
         "it links, so one of the two end sets holds 7, and the candidates that see all of them can be removed: 7 from "
         "r2c9."},
        {"ALS-XY-Chain",
         "In the chain of almost locked sets r2c1, r2c2, r2c3 and r2c9 (3, 4, 6, 7, 8) in row 2 -4- r1c2, r1c3, r1c5, "
         "r1c6 and r1c9 (3, 4, 5, 6, 8, 9) in row 1 -8- r1c8 (4, 8) in row 1 -4- r3c8, r4c8, r6c8, r7c8 and r9c8 (1, "
         "2, 4, 5, 7, 8) in column 8, each linking digit cannot be in both sets it links, so one of the two end sets "
         "holds 8, and the candidates that see all of them can be removed: 8 from r3c1 and 8 from r3c2."},
        {"Death Blossom",
         "Whichever of 5, 6 or 9 r7c5 holds, the almost locked set of that digit loses it and is locked (5: r4c5 and "
         "r4c8 (2, 4, 5) in row 4; 6: r7c7, r7c8, r7c9, r8c7, r8c8, r8c9 and r9c9 (1, 2, 3, 5, 6, 7, 8, 9) in box 9; "
         "9: r7c1, r7c3 and r9c2 (2, 4, 5, 9) in box 7), so 2 is in one of those sets, and the candidates that see all "
         "of them can be removed: 2 from r9c8."},
        {"Cell Forcing Chains", ""},
        {"Unit Forcing Chains", ""},
        {"Forcing Chain Contradiction",
         "If r8c8 were 3: r8c8=3 → r6c6≠3 → r7c3≠3 → r1c3=3; r8c8=3 → r6c6≠3 → r3c7≠3 → r1c3≠3, and then the 3 in r1c3 "
         "is ruled out. So r8c8 is not 3."},
        {"Forcing Net", ""},
    };
    for (const Case& c : cases) {
        const std::optional<analysis::Step> s = FixtureStep("technique_positions.txt", c.technique);
        ASSERT_TRUE(s.has_value()) << c.technique;
        const Sentence sentence = Explain(*s, Language::English);
        if (*c.expected) {
            EXPECT_EQ(sentence.text, c.expected) << c.technique;
        }
        ExpectPlainEnglish(sentence.text, c.technique);
    }
}

// Every step of every committed set, every fixture, every verdict: English
// throughout, never empty; and the corpus holds every kind of sentence.
TEST(EnglishSentences, EveryStepAndVerdictIsPlainEnglish) {
    std::set<std::size_t> kinds;
    auto check = [&](const analysis::Step& s, const std::string& where) {
        kinds.insert(s.reason.index());
        const Sentence sentence = Explain(s, Language::English);
        ExpectPlainEnglish(sentence.text, where);
        if (!sentence.full.empty()) ExpectPlainEnglish(sentence.full, where + " (full)");
        EXPECT_EQ(sentence.full.empty(), Explain(s, Language::Japanese).full.empty()) << where;
        ExpectPlainEnglish(TechniqueTitle(s.technique, Language::English), where);
    };
    for (const testing::SetPuzzle& p : testing::SetPuzzles()) {
        const std::string where = p.file + " " + std::to_string(p.index);
        const bool unique = analysis::CountSolutions(p.givens, p.xMode).count == 1;
        for (const analysis::Step& s : analysis::SolveLogically(p.givens, p.xMode, unique).trace) check(s, where);
        for (const analysis::Hint& h : testing::HintsOf(p)) ExpectPlainEnglish(HintText(h, Language::English), where);
        if (::testing::Test::HasFailure()) return;
    }
    for (const char* file : {"technique_positions.txt", "diagonal_technique_positions.txt"})
        for (const testing::FixturePosition& f : testing::FixturePositions(file))
            if (const std::optional<analysis::Step> s = analysis::NextStep(f.position, true))
                check(*s, f.file + " " + f.technique);
    for (const analysis::Hint& h : testing::UnsoundHints())
        ExpectPlainEnglish(HintText(h, Language::English), "unsound");
    // The committed sets never conclude a net from both ways of one candidate
    // or from a unit, nor is a Medusa trap ever their easiest step (an AIC
    // reaches it first); those three are read below, from a reason made by
    // hand.
    // A slow build reads a sample, which need not hold every kind.
    if (analysis::testing::SetStride() > 1) return;
    const std::set<std::size_t> byHand = {
        analysis::StepReason(analysis::reason::NetBothWays{}).index(),
        analysis::StepReason(analysis::reason::NetUnit{}).index(),
        analysis::StepReason(analysis::reason::MedusaTrap{}).index(),
    };
    for (std::size_t k = 0; k < std::variant_size_v<analysis::StepReason>; ++k)
        EXPECT_EQ(kinds.count(k), byHand.count(k) ? 0U : 1U) << "kind " << k;
}

TEST(EnglishHints, SayWhatIsWrongOrWhatToDo) {
    analysis::Hint h;
    h.verdict = analysis::Verdict::NoSolution;
    EXPECT_EQ(HintText(h, Language::English), "This puzzle has no solution.");
    h.verdict = analysis::Verdict::MultipleSolutions;
    EXPECT_EQ(HintText(h, Language::English),
              "This puzzle has more than one solution, so logic alone cannot solve it.");
    h.verdict = analysis::Verdict::WrongDigit;
    h.cell = CellIndex(5, 4);
    h.digit = 7;
    EXPECT_EQ(HintText(h, Language::English), "r4c5: the 7 is not correct.");
    EXPECT_EQ(HintText(h, Language::Japanese), "4行5列 の 7 は正しくありません。");
    h.verdict = analysis::Verdict::MissingCandidate;
    EXPECT_EQ(HintText(h, Language::English), "r4c5: the 7 it needs has been struck from its candidates.");
    h.verdict = analysis::Verdict::Solved;
    EXPECT_EQ(HintText(h, Language::English), "Every cell is filled in correctly.");
    h.verdict = analysis::Verdict::NoTechnique;
    EXPECT_EQ(HintText(h, Language::English),
              "The techniques of this program find no next step. Taken from the solution: r4c5 is 7.");
    h.verdict = analysis::Verdict::Step;
    h.step = analysis::Step{.technique = analysis::Technique::NakedSingle};
    h.step->reason = analysis::reason::NakedSingle{CellIndex(5, 4), 7};
    EXPECT_EQ(HintText(h, Language::English), "Naked Single: 7 is the only candidate left in r4c5.");
    EXPECT_EQ(HintText(h, Language::Japanese), "ネイキッドシングル：4行5列 に入る候補は 7 だけです。");
}

// A Medusa trap, which the committed sets' solves never reach, made by hand
// in both languages.
TEST(MedusaSentences, ATrapReadsAsTheColouringsDo) {
    namespace r = analysis::reason;
    analysis::Step s{.technique = analysis::Technique::Medusa3D};
    s.reason = r::MedusaTrap{{{{CellIndex(1, 1), 2}, {CellIndex(2, 1), 5}}, {{CellIndex(1, 1), 5}}},
                             {{CellIndex(3, 1), 5}, {CellIndex(1, 2), 2}}};
    EXPECT_EQ(Explain(s, Language::English).text,
              "Colouring the candidates in two colours along strong links (a digit's only two places in a unit, a "
              "cell's only two candidates) (colour A 2 in r1c1 and 5 in r1c2, colour B 5 in r1c1), one colour is "
              "true everywhere, and either colour strikes 5 in r1c3 and 2 in r2c1, so they can be removed.");
    EXPECT_EQ(Explain(s, Language::Japanese).text,
              "強リンク（ユニットに2か所しかない数字と、候補が2つのマス）をたどって候補を2色に塗り分けると（色A は "
              "1行1列の2・1行2列の5、色B は 1行1列の5）、どちらかの色がすべて正しく、どちらの色が正しくても消える候補 "
              "1行3列の5・2行1列の2 を消せます。");
}

// The two kinds of net that the committed sets never give, made by hand, in
// both languages; and the ends of a chain in one cell, which they give rarely.
TEST(NetSentences, BothWaysAndAUnitReadAsTheOtherNets) {
    namespace r = analysis::reason;
    const auto fact = [](int col, int row, int digit, bool on) {
        return r::Fact{CellIndex(col, row), digit, on, {}, -1, {}};
    };
    analysis::Step s{.technique = analysis::Technique::ForcingNet};
    r::NetBothWays both{CellIndex(5, 3), 2, {}, {}, {CellIndex(9, 9), 4, false}, {}};
    both.ifTrue.facts = {fact(5, 3, 2, true), fact(9, 3, 4, false), fact(9, 9, 4, false)};
    both.ifFalse.facts = {fact(5, 3, 2, false), fact(5, 3, 4, true), fact(9, 9, 4, false)};
    s.reason = both;
    EXPECT_EQ(Explain(s, Language::English).text,
              "If r3c5 is 2: r3c5=2 → r3c9≠4 → r9c9≠4; if it is not: r3c5≠2 → r3c5=4 → r9c9≠4. Either way, r9c9 "
              "is not 4.");
    EXPECT_EQ(Explain(s, Language::Japanese).text,
              "3行5列 が 2 なら 3行5列=2→3行9列≠4→9行9列≠4、2 でないなら 3行5列≠2→3行5列=4→9行9列≠4 となり、"
              "どちらの場合も 9行9列 は 4 ではありません。");
    r::NetUnit unit{RowUnit(1), 7, {CellIndex(1, 1), CellIndex(4, 1)}, {}, {CellIndex(2, 5), 7, true}, {}};
    unit.branches = {{{fact(1, 1, 7, true), fact(2, 5, 7, true)}, {}},
                     {{fact(4, 1, 7, true), fact(4, 5, 7, false), fact(2, 5, 7, true)}, {}}};
    s.reason = unit;
    EXPECT_EQ(Explain(s, Language::English).text,
              "7 in row 1 is in r1c1 or r1c4: if r1c1: r1c1=7 → r5c2=7; if r1c4: r1c4=7 → r5c4≠7 → r5c2=7. In "
              "every case, r5c2 is 7.");
    EXPECT_EQ(Explain(s, Language::Japanese).text,
              "1行の 7 が 1行1列 なら 1行1列=7→5行2列=7、1行4列 なら 1行4列=7→5行4列≠7→5行2列=7 となり、"
              "どの場合も 5行2列 は 7 です。");

    r::Chain chain{{{{CellIndex(1, 1)}, 2}, {{CellIndex(1, 1)}, 5}}, r::EndsInOneCell{CellIndex(1, 1), 2, 5, 0x88}};
    s.technique = analysis::Technique::Aic;
    s.reason = chain;
    EXPECT_EQ(Explain(s, Language::English).text,
              "In the chain r1c1(2)=r1c1(5), one of the two ends is true, so r1c1 is 2 or 5, and its other "
              "candidates 3 and 7 can be removed.");
    EXPECT_EQ(Explain(s, Language::Japanese).text,
              "鎖 1行1列(2)＝1行1列(5) で、両端のどちらかが正しいので、1行1列 は 2 か 5 で、ほかの候補 3・7 "
              "を消せます。");
}

// The short form of a long net, the same in both languages: the first four
// and the last six facts around an ellipsis, at most three parents of a
// fact then "etc.", and the inner net of a nested fact only in full.
TEST(NetLayout, ALongNetIsCutShortAndGivenWholeInFull) {
    namespace r = analysis::reason;
    r::NetContradiction net{CellIndex(1, 1), 1, true, {}, {}};
    for (int k = 0; k < 13; ++k)
        net.branch.facts.push_back({CellIndex(1, k % 9 + 1), k / 9 + 1, k % 2 == 0, {}, -1, {}});
    net.branch.facts[12].parents = {{CellIndex(2, 1), 3, false},
                                    {CellIndex(2, 2), 3, false},
                                    {CellIndex(2, 3), 3, false},
                                    {CellIndex(2, 4), 3, false}};
    net.branch.contradiction = r::Contradiction{r::ClashKind::UnitEmpty, -1, 3, RowUnit(4)};
    analysis::Step s{.technique = analysis::Technique::ForcingNet};
    s.reason = net;
    const Sentence english = Explain(s, Language::English);
    EXPECT_EQ(english.text,
              "If r1c1 were 1: r1c1=1 → r2c1≠1 → r3c1=1 → r4c1≠1 → … → r8c1≠1 → r9c1=1 → r1c1≠2 → r2c1=2 → "
              "r3c1≠2 → r4c1=2 [from r1c2≠3, r2c2≠3, r3c2≠3, etc.], and then row 4 has no place left for 3. "
              "So r1c1 is not 1.");
    EXPECT_EQ(english.full,
              "If r1c1 were 1: r1c1=1 → r2c1≠1 → r3c1=1 → r4c1≠1 → r5c1=1 → r6c1≠1 → r7c1=1 → r8c1≠1 → r9c1=1 → "
              "r1c1≠2 → r2c1=2 → r3c1≠2 → r4c1=2 [from r1c2≠3, r2c2≠3, r3c2≠3, r4c2≠3], and then row 4 has no "
              "place left for 3. So r1c1 is not 1.");
    const Sentence japanese = Explain(s, Language::Japanese);
    EXPECT_NE(japanese.text.find("4行1列≠1→…→8行1列≠1"), std::string::npos) << japanese.text;
    EXPECT_NE(japanese.text.find("4行1列=2［1行2列≠3・2行2列≠3・3行2列≠3などから］"), std::string::npos)
        << japanese.text;
    EXPECT_NE(japanese.full.find("［1行2列≠3・2行2列≠3・3行2列≠3・4行2列≠3から］"), std::string::npos) << japanese.full;

    // Twelve facts, three parents, no nesting: nothing is left out.
    net.branch.facts[11].parents = net.branch.facts[12].parents;
    net.branch.facts[11].parents.resize(3);
    net.branch.facts.resize(12);
    s.reason = net;
    EXPECT_TRUE(Explain(s, Language::English).full.empty());
    EXPECT_TRUE(Explain(s, Language::Japanese).full.empty());

    // A nested fact: its inner net in full only.
    net.branch.facts[5].inner = 0;
    net.inner.push_back({{{CellIndex(6, 1), 2, true, {}, -1, {}}}, {r::ClashKind::CellEmpty, CellIndex(7, 7), 0, -1}});
    s.reason = net;
    const Sentence nested = Explain(s, Language::English);
    EXPECT_NE(nested.text.find("r6c1≠1 (r6c1=1 leads to a contradiction)"), std::string::npos) << nested.text;
    EXPECT_NE(nested.full.find("r6c1≠1 (if r6c1=1: r1c6=2, and then r7c7 has no candidate left)"), std::string::npos)
        << nested.full;
}

}  // namespace
}  // namespace masume::words
