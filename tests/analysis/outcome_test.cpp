// The cheap outcome of an assumption must say exactly what the branch of
// singles says: the same contradiction or none, and the same facts, since
// the forcing chains skip every branch whose outcome cannot conclude.
#include <gtest/gtest.h>

#include "analysis/apply.h"
#include "analysis/branch.h"
#include "analysis/outcome.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

// Every candidate of the position assumed true and false.
void ExpectSameAsBranches(const Position& p, const std::string& where) {
    const Grid g(p);
    const OutcomeStart start(g);
    for (int c = 0; c < kCellCount; ++c)
        ForEachDigit(g.cand[c], [&](int d) {
            for (const bool on : {true, false}) {
                const Outcome o = start.Follow(c, d, on);
                Branch b(g, BranchRules{});
                b.Assume(c, d, on);
                b.Run();
                const std::string what =
                    where + " cell " + std::to_string(c) + " digit " + std::to_string(d) + (on ? " true" : " false");
                ASSERT_EQ(o.contradicts, b.contradicts()) << what;
                if (b.contradicts()) continue;
                std::array<CellSet, 10> facts[2];
                for (int i = 0; i < b.factCount(); ++i)
                    facts[b.fact(i).on ? 1 : 0][b.fact(i).digit].set(b.fact(i).cell);
                for (int e = 1; e <= 9; ++e) {
                    ASSERT_EQ(o.on[e], facts[1][e]) << what << ": cells found to hold " << e;
                    ASSERT_EQ(o.off[e], facts[0][e]) << what << ": cells found to lack " << e;
                }
            }
        });
}

// The start of each puzzle (where singles still apply) and every position
// of its logical solve, in both modes; of the hardest puzzles, whose solves
// take long, the start only.
TEST(Outcome, SaysWhatTheBranchOfSinglesSays) {
    struct Set {
        const char* file;
        bool xMode;
        int count;
        bool solve;
    };
    for (const Set& set : {Set{"x_minimal.txt", true, 3, true}, Set{"qqwing_expert.txt", false, 3, true},
                           Set{"hardest_sample.txt", false, 10, false}}) {
        const auto puzzles = testing::LoadPuzzles(set.file);
        for (int i = 0; i < set.count; ++i) {
            const LogicalSolve solve = set.solve ? SolveLogically(puzzles[i], set.xMode, true) : LogicalSolve{};
            Position p;
            p.xMode = set.xMode;
            p.digits = puzzles[i];
            p = Normalised(p);
            const std::string name = std::string(set.file) + " puzzle " + std::to_string(i);
            for (size_t k = 0; k <= solve.trace.size(); k += testing::SetStride()) {
                ExpectSameAsBranches(p, name + " step " + std::to_string(k));
                if (HasFatalFailure()) return;
                for (size_t j = k; j < k + testing::SetStride() && j < solve.trace.size(); ++j)
                    ApplyStep(p, solve.trace[j]);
            }
        }
    }
}

}  // namespace
}  // namespace masume::analysis
