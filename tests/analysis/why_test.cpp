// The reason for one candidate (analysis/why.h) and the finders' wanted
// placement or removal behind it (analysis/wanted.h): every answer over
// samples of the committed sets' solves is sound and is about the candidate
// asked; each kind of answer on a small case (a one-digit pattern, a
// forcing chain only, the solution's digit with and without a step, not a
// candidate, a board gone wrong, no or several solutions, a stop); the
// deeper net of the last resort; the answer for the results of each
// technique's fixture is that technique, found past its first instance
// where that one does not make it; and NextStep, which wants any step,
// gives the solves it gave before the finders learnt to want one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <utility>
#include <stop_token>
#include <string>

#include "analysis/forcing.h"
#include "analysis/grid.h"
#include "analysis/technique_table.h"
#include "analysis/why.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"
#include "words/words.h"

namespace masume::analysis {
namespace {

using testing::FromRows;

// qqwing expert; its solution starts 683154972.
const char* const kPuzzle = "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";

bool Has(const std::vector<CellDigit>& v, const CellDigit& cd) { return std::find(v.begin(), v.end(), cd) != v.end(); }

std::string Name(const CellDigit& cd) {
    // Appended piece by piece: GCC 12 warns, wrongly, of an overlap in the
    // chain of + on temporaries (-Wrestrict).
    std::string name = "r";
    name += std::to_string(RowOf(cd.cell));
    name += 'c';
    name += std::to_string(ColOf(cd.cell));
    name += '=';
    name += std::to_string(cd.digit);
    return name;
}

Position Start(const Digits& givens, bool xMode = false) {
    Position p;
    p.xMode = xMode;
    p.digits = givens;
    return Normalised(p);
}

// The positions of a technique fixture file (technique_test.cpp reads their
// steps too), by the technique named above each: after "technique:",
// "mode:", "place:" and "remove:", nine rows.
std::vector<std::pair<std::string, Position>> FixturePositions(const std::string& file) {
    std::vector<std::pair<std::string, Position>> out;
    std::ifstream in(std::string(MASUME_ANALYSIS_DATA) + "/" + file);
    std::string line, technique, mode;
    while (std::getline(in, line)) {
        if (line.rfind("technique: ", 0) == 0) technique = line.substr(11);
        if (line.rfind("mode: ", 0) == 0) mode = line.substr(6);
        if (line.rfind("remove:", 0) != 0) continue;
        std::string rows;
        for (int row = 0; row < 9 && std::getline(in, line); ++row) rows += line + " ";
        out.push_back({technique, Normalised(testing::ParsePosition(rows, mode == "X"))});
    }
    return out;
}

// What every answer about a candidate of a position on the way to the
// solution must hold: a step about that candidate, true to the solution,
// and acting only on the position's open candidates.
void ExpectSound(const Digits& solution, const Position& p, const CellDigit& asked, const CandidateWhy& why) {
    const bool isSolution = solution[asked.cell] == asked.digit;
    ASSERT_EQ(why.kind, isSolution ? WhyKind::SolutionDigit : WhyKind::Removable) << Name(asked);
    if (!isSolution) {
        ASSERT_TRUE(why.step.has_value()) << Name(asked);
        EXPECT_TRUE(Has(why.step->removals, asked)) << Name(asked) << " by " << TechniqueId(why.step->technique);
    } else if (why.step) {
        EXPECT_TRUE(Has(why.step->placements, asked)) << Name(asked) << " by " << TechniqueId(why.step->technique);
    }
    if (!why.step) return;
    for (const CellDigit& r : why.step->removals) {
        EXPECT_NE(solution[r.cell], r.digit)
            << Name(asked) << ": " << TechniqueId(why.step->technique) << " removes the solution's " << Name(r);
        EXPECT_TRUE(p.digits[r.cell] == 0 && (p.candidates[r.cell] & DigitBit(r.digit))) << Name(r);
    }
    for (const CellDigit& pl : why.step->placements) {
        EXPECT_EQ(solution[pl.cell], pl.digit)
            << Name(asked) << ": " << TechniqueId(why.step->technique) << " places " << Name(pl);
        EXPECT_EQ(p.digits[pl.cell], 0) << Name(pl);
    }
}

// A sample of a set's solves: its first puzzles, of each solve every
// `every`th position, from a place that moves on from puzzle to puzzle so
// that the sample meets early and late positions alike.
struct SoundCase {
    testing::SetSample sample;
    int every;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.sample.puzzles << " of " << c.sample.file << ", every " << c.every << "th position";
}

class WhySound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(WhySound, EveryCandidateOfTheSolvesGetsASoundReason) {
    const SoundCase& c = GetParam();
    const std::vector<Digits> puzzles = testing::LoadPuzzles(c.sample.file);
    int lastPuzzle = -1, position = 0, answers = 0;
    testing::ForEachSolvePosition(c.sample, [&](const Position& p, const Step&, int puzzle) {
        if (puzzle != lastPuzzle) position = 0;
        lastPuzzle = puzzle;
        if (position++ % c.every != (puzzle * 7) % c.every) return;
        const SolutionCount count = CountSolutions(puzzles[puzzle], c.sample.xMode);
        ASSERT_EQ(count.count, 1);
        for (int cell = 0; cell < kCellCount; ++cell)
            for (int d = 1; d <= 9; ++d) {
                if (p.digits[cell] != 0 || !(p.candidates[cell] & DigitBit(d))) continue;
                ++answers;
                ExpectSound(count.first, p, {cell, d}, WhyCandidate(puzzles[puzzle], p, {cell, d}));
                if (::testing::Test::HasFatalFailure()) return;
            }
    });
    EXPECT_GT(answers, 100);
}

INSTANTIATE_TEST_SUITE_P(Sets, WhySound,
                         ::testing::Values(SoundCase{{"qqwing_expert.txt", false, 36}, 40},
                                           SoundCase{{"top1465_sample.txt", false, 24}, 60},
                                           SoundCase{{"sudoku17_sample.txt", false, 24}, 60},
                                           SoundCase{{"x_minimal.txt", true, 24}, 160},
                                           SoundCase{{"hardest_sample.txt", false, 2}, 120}),
                         [](const auto& tp) {
                             std::string name = tp.param.sample.file;
                             return name.substr(0, name.find('.'));
                         });

// One case for each kind of answer; the positions are the puzzle's start
// unless a case changes the board on show.
TEST(WhyCandidate, EachKindOfAnswer) {
    const Digits givens = FromRows(kPuzzle);
    const Position start = Start(givens);
    // The first step of the solve is a single: it places its digit.
    const std::optional<Step> first = NextStep(start, true);
    ASSERT_TRUE(first && first->placements.size() == 1);
    const CellDigit single = first->placements[0];

    Position wrongDigit = start;
    wrongDigit.digits[CellIndex(9, 1)] = 1;  // r1c9 is 2
    Position missing = start;
    missing.candidates[CellIndex(9, 1)] = static_cast<std::uint16_t>(start.candidates[CellIndex(9, 1)] & ~DigitBit(2));
    Digits blocked{};  // no digit twice, yet r1c9 can hold nothing: 1-8 in its row, 9 in its column
    for (int col = 1; col <= 8; ++col) blocked[CellIndex(col, 1)] = static_cast<std::uint8_t>(col);
    blocked[CellIndex(9, 5)] = 9;

    // Questions with a logical answer, at the start unless said otherwise.
    struct Case {
        const char* what;
        Position shown;
        CellDigit asked;
        WhyKind kind;
        std::optional<Technique> technique;  // of the step given, if any
    };
    const Case cases[] = {
        {"removed only by a forcing chain",
         start,
         {CellIndex(5, 1), 7},
         WhyKind::Removable,
         Technique::UnitForcingChain},
        {"the solution's digit, placed by the first step", start, single, WhyKind::SolutionDigit, first->technique},
        {"the solution's digit, placed by a cell forcing chain",
         start,
         {CellIndex(9, 1), 2},
         WhyKind::SolutionDigit,
         Technique::CellForcingChain},
        {"the solution's digit, which no step places yet", start, {CellIndex(5, 1), 5}, WhyKind::SolutionDigit, {}},
        {"a given", start, {CellIndex(1, 1), 6}, WhyKind::NotACandidate, {}},
        {"a digit its row holds", start, {CellIndex(5, 1), 6}, WhyKind::NotACandidate, {}},
        {"a list without the digit", missing, {CellIndex(9, 1), 2}, WhyKind::NotACandidate, {}},
        {"no cell", start, {-1, 7}, WhyKind::NotACandidate, {}},
        {"no digit", start, {CellIndex(5, 1), 10}, WhyKind::NotACandidate, {}},
    };
    for (const Case& c : cases) {
        const CandidateWhy why = WhyCandidate(givens, c.shown, c.asked);
        EXPECT_EQ(why.kind, c.kind) << c.what;
        EXPECT_EQ(why.verdict, Verdict::Step) << c.what;
        ASSERT_EQ(why.step.has_value(), c.technique.has_value()) << c.what;
        if (!c.technique) continue;
        EXPECT_EQ(why.step->technique, *c.technique) << c.what << ": " << TechniqueId(why.step->technique);
        EXPECT_TRUE(Has(c.kind == WhyKind::Removable ? why.step->removals : why.step->placements, c.asked)) << c.what;
    }
    // Questions about an open candidate that have none, as FindHint says so.
    struct Unsound {
        const char* what;
        Digits givens;
        Position shown;
        Verdict verdict;
        int cell = -1, digit = 0;
    };
    const Unsound unsound[] = {
        {"a wrong digit on the board", givens, wrongDigit, Verdict::WrongDigit, CellIndex(9, 1), 1},
        {"the solution's digit struck out", givens, missing, Verdict::MissingCandidate, CellIndex(9, 1), 2},
        {"several solutions", Digits{}, Start(Digits{}), Verdict::MultipleSolutions},
        {"no solution", blocked, Start(blocked), Verdict::NoSolution},
    };
    for (const Unsound& c : unsound) {
        const CandidateWhy why = WhyCandidate(c.givens, c.shown, {CellIndex(5, 2), 7});
        EXPECT_EQ(why.kind, WhyKind::Unsound) << c.what;
        EXPECT_FALSE(why.step.has_value()) << c.what;
        EXPECT_EQ(why.verdict, c.verdict) << c.what;
        EXPECT_EQ(why.cell, c.cell) << c.what;
        EXPECT_EQ(why.digit, c.digit) << c.what;
    }
}

// A candidate that no row of the table but its forcing chains removes: the
// easiest step that removes it is of the hardest level.
TEST(WhyCandidate, AForcingChainOnlyWhenNothingEasierRemovesIt) {
    const Digits givens = FromRows(kPuzzle);
    const CandidateWhy why = WhyCandidate(givens, Start(givens), {CellIndex(5, 1), 7});
    ASSERT_TRUE(why.step.has_value());
    EXPECT_EQ(InfoOf(why.step->technique).level, 6);
    const Grid g(Start(givens));
    for (const TechniqueInfo& t : kTechniques) {
        if (t.level == 6) break;
        SharedWork work(g, {}, Wanted::Removal(CellIndex(5, 1), 7));
        EXPECT_FALSE(t.find(g, work).has_value()) << t.id;
    }
}

// A one-digit pattern (the Skyscraper fixture, its digits as the givens):
// the reason for each candidate it removes is that pattern, on that digit.
TEST(WhyCandidate, RemovedByAOneDigitPattern) {
    for (const auto& [technique, p] : FixturePositions("technique_positions.txt")) {
        if (technique != "Skyscraper") continue;
        const std::optional<Step> first = NextStep(p, true);
        ASSERT_TRUE(first && !first->removals.empty());
        for (const CellDigit& r : first->removals) {
            const CandidateWhy why = WhyCandidate(p.digits, p, r);
            EXPECT_EQ(why.kind, WhyKind::Removable);
            ASSERT_TRUE(why.step.has_value());
            EXPECT_EQ(why.step->technique, Technique::Skyscraper) << Name(r);
            for (const PatternMark& m : why.step->pattern) EXPECT_EQ(m.digit, r.digit) << Name(r);
        }
        return;
    }
    FAIL() << "no Skyscraper fixture";
}

// The last resort after the table: the net from the one assumption, nested
// deeper than the table's.  At the start of the first of the hardest sample,
// r1c1=7 leads to no contradiction through the nets of nesting 0 and 1 from
// it alone, and does through nesting 2; the step says so in words.
TEST(ContradictionNet, NestedDeeperFromTheCandidateAlone) {
    const Digits givens = testing::LoadPuzzles("hardest_sample.txt")[0];
    const Grid g(Start(givens));
    const CellDigit asked{CellIndex(1, 1), 7};
    ASSERT_NE(CountSolutions(givens, false).first[asked.cell], asked.digit);
    SharedWork work(g);
    EXPECT_FALSE(FindContradictionNet(g, work, 0, asked.cell, asked.digit).has_value());
    EXPECT_FALSE(FindContradictionNet(g, work, 1, asked.cell, asked.digit).has_value());
    const std::optional<Step> deep = FindContradictionNet(g, work, kDeepestWhyNesting, asked.cell, asked.digit);
    ASSERT_TRUE(deep.has_value());
    EXPECT_EQ(deep->technique, Technique::NestedForcingNet);
    EXPECT_EQ(deep->removals, std::vector<CellDigit>{asked});
    EXPECT_TRUE(deep->placements.empty());
    EXPECT_TRUE(std::holds_alternative<reason::NetContradiction>(deep->reason));
    EXPECT_FALSE(words::Explain(*deep, words::Language::English).text.empty());
    EXPECT_FALSE(words::Explain(*deep, words::Language::Japanese).text.empty());
}

TEST(WhyCandidate, AStopRequestEndsItWithAnAnswerOfNoUse) {
    const Digits givens = FromRows(kPuzzle);
    std::stop_source source;
    source.request_stop();
    EXPECT_EQ(WhyCandidate(givens, Start(givens), {CellIndex(5, 1), 7}, source.get_token()).kind, WhyKind::Stopped);
}

// Each technique's fixture (data/technique_positions.txt), its digits taken
// as the givens: its step is the easiest one there, so it is the answer for
// each of its removals and placements.  And its finder, wanting any one
// candidate, gives the first instance when that one makes it, else a later
// one of the same technique that does, or none.
TEST(WantedStep, TheFixturesStepAnswersForItsResultsAndTheFinderGoesOnPastInstancesNotWanted) {
    int later = 0;  // wanted instances other than the first
    for (const char* file : {"technique_positions.txt", "diagonal_technique_positions.txt"}) {
        const auto positions = FixturePositions(file);
        ASSERT_GE(positions.size(), 10U) << file;
        for (const auto& [technique, p] : positions) {
            const std::optional<Step> first = NextStep(p, true);
            ASSERT_TRUE(first.has_value()) << file;
            for (const CellDigit& r : first->removals) {
                const CandidateWhy why = WhyCandidate(p.digits, p, r);
                ASSERT_TRUE(why.step.has_value()) << TechniqueId(first->technique) << " " << Name(r);
                EXPECT_EQ(why.step->technique, first->technique) << Name(r);
            }
            for (const CellDigit& pl : first->placements) {
                const CandidateWhy why = WhyCandidate(p.digits, p, pl);
                ASSERT_TRUE(why.step.has_value()) << TechniqueId(first->technique) << " " << Name(pl);
                EXPECT_EQ(why.step->technique, first->technique) << Name(pl);
            }
            // The forcing chains and nets want their candidate through the
            // samples of the solves (WhySound): here every candidate would
            // cost too much.
            if (InfoOf(first->technique).level == 6) continue;
            const Grid g(p);
            for (int cell = 0; cell < kCellCount; ++cell)
                for (int d = 1; d <= 9; ++d) {
                    if (!(g.cand[cell] & DigitBit(d))) continue;
                    for (const Wanted& want : {Wanted::Removal(cell, d), Wanted::Placement(cell, d)}) {
                        SharedWork work(g, {}, want);
                        const std::optional<Step> s = InfoOf(first->technique).find(g, work);
                        const std::vector<CellDigit>& made = want.place ? first->placements : first->removals;
                        if (Has(made, {cell, d})) {
                            ASSERT_TRUE(s.has_value()) << TechniqueId(first->technique) << " " << Name({cell, d});
                            EXPECT_EQ(s->pattern, first->pattern) << Name({cell, d});
                            continue;
                        }
                        if (!s) continue;
                        EXPECT_EQ(s->technique, first->technique);
                        EXPECT_TRUE(Has(want.place ? s->placements : s->removals, {cell, d}))
                            << TechniqueId(first->technique) << " " << Name({cell, d});
                        ++later;
                    }
                }
        }
    }
    EXPECT_GT(later, 20);
}

// NextStep wants any step: the solves of samples of every set are those it
// gave before the finders took a wanted placement or removal, as digests of
// each step's technique, placements and removals (64-bit FNV-1a).
TEST(WantedStep, NextStepGivesTheSolvesItGaveBefore) {
    struct Case {
        const char* file;
        bool xMode;
        int puzzles;
        int steps;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {"qqwing_expert.txt", false, 40, 2684, 0xbcbe965eec40cbe3},
        {"top1465_sample.txt", false, 20, 1668, 0x048e5d6a46184941},
        {"sudoku17_sample.txt", false, 20, 1312, 0x8f2ed2f7c2087037},
        {"x_minimal.txt", true, 20, 2488, 0xcedba3a500969dfb},
        {"hardest_sample.txt", false, 2, 252, 0xcbe12995e665aa1a},
    };
    for (const Case& c : cases) {
        std::uint64_t h = 1469598103934665603ULL;
        auto mix = [&](int v) {
            h ^= static_cast<std::uint64_t>(v);
            h *= 1099511628211ULL;
        };
        int steps = 0;
        const std::vector<Digits> puzzles = testing::LoadPuzzles(c.file);
        for (int i = 0; i < c.puzzles; ++i)
            for (const Step& s : SolveLogically(puzzles[i], c.xMode, true).trace) {
                ++steps;
                mix(static_cast<int>(s.technique));
                for (const CellDigit& pl : s.placements) {
                    mix(1000 + pl.cell);
                    mix(pl.digit);
                }
                for (const CellDigit& r : s.removals) {
                    mix(2000 + r.cell);
                    mix(r.digit);
                }
            }
        EXPECT_EQ(steps, c.steps) << c.file;
        EXPECT_EQ(h, c.digest) << c.file;
    }
}

}  // namespace
}  // namespace masume::analysis
