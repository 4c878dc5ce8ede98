// What follows from an assumption: the propagation shared by the forcing
// chains and the forcing nets.  A branch starts from the position a step is
// looked for on, takes one candidate as true (or false), and follows the
// consequences on bit sets: a placed digit leaves its cell and its peers; a
// cell with one candidate left, or a unit with one place left for a digit,
// is placed; a digit whose places in a unit all lie in another unit leaves
// that unit's other cells.  Every consequence is a fact with the facts it
// follows from (all of them, so that a net can be drawn, and the one that
// set it off, so that a chain can be read), and the first impossible
// position met ends the branch as a contradiction.
//
// Two optional rules make the propagation stronger, and each costs more:
//   techniques: when the singles are exhausted, the easier techniques
//     (subsets, fish, wings, single-digit patterns), or more of them, on
//     the position the branch has reached;
//   nesting n: when nothing else applies, every candidate still open is
//     assumed in a branch of its own nested inside this one, followed with
//     nesting n - 1 (and no techniques); each that leads to a
//     contradiction is false here.
// The branch keeps what it found, so a step can give its facts afterwards;
// the inner branches of nesting are undone after use and leave only a
// record of the contradiction that each false candidate led to.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/candidate_index.h"
#include "analysis/grid.h"

namespace masume::analysis {

class SharedWork;

struct BranchRules {
    // 0: none; 1: the easier techniques; 2: those and the harder ones of
    // their families (BranchTechniques).
    int techniques = 0;
    int nesting = 0;
    friend bool operator==(const BranchRules&, const BranchRules&) = default;
};

// The techniques a branch applies, in the order it tries them, once its
// singles are exhausted, for BranchRules::techniques 1 and 2: each is found
// by its finder of the technique table.  The easier ones are subsets of two
// and three, X-Wing, Swordfish, XY-Wing, finned X-Wing, Skyscraper, 2-String
// Kite and simple colouring; the harder, the larger members of their
// families and XY-Chain.
inline constexpr Technique kBranchTechniques[] = {
    // The easier ones.
    Technique::NakedPair, Technique::HiddenPair, Technique::NakedTriple, Technique::HiddenTriple, Technique::XWing,
    Technique::Swordfish, Technique::XYWing, Technique::FinnedXWing, Technique::Skyscraper, Technique::TwoStringKite,
    Technique::SimpleColoring,
    // The harder ones.
    Technique::NakedQuad, Technique::HiddenQuad, Technique::Jellyfish, Technique::FinnedSwordfish, Technique::XYZWing,
    Technique::WWing, Technique::EmptyRectangle, Technique::XYChain};
inline constexpr std::size_t kEasierBranchTechniqueCount = 11;
constexpr std::span<const Technique> BranchTechniques(int techniques) {
    const std::span<const Technique> all(kBranchTechniques);
    return techniques <= 0 ? all.first(0) : techniques == 1 ? all.first(kEasierBranchTechniqueCount) : all;
}

// What made a branch impossible.
struct Clash {
    enum class Kind : std::uint8_t { None, CannotPlace, Denied, CellEmpty, UnitEmpty };
    Kind kind = Kind::None;
    int cell = -1;
    int digit = 0;
    int unit = -1;
    int trigger = -1;        // the fact whose following met it
    std::vector<int> facts;  // the facts that meet in it
};

struct Fact {
    std::int16_t cell = 0;
    std::int8_t digit = 0;
    bool on = false;        // the cell holds the digit (else: it does not)
    std::int16_t via = -1;  // the technique that gave it, when it is not a single
    int primary = -1;       // the fact that set this one off, -1 for an assumption
    int depth = 0;          // the longest run of facts from an assumption to this one
    int firstParent = 0;    // its parents in the branch's parent list
    int parentCount = 0;
    int record = -1;  // nesting: the contradiction its opposite led to
};

// A fact derived by nesting is false because assuming it led to a
// contradiction; the record keeps that inner net for the step's reason, its
// facts in order with their parents named by cell, digit and truth.
struct InnerNet {
    struct Node {
        std::int16_t cell = 0;
        std::int8_t digit = 0;
        bool on = false;
        std::int16_t via = -1;
        int record = -1;
        std::vector<std::uint16_t> parents;  // FactCode of each parent with more than one
    };
    std::vector<Node> nodes;
    Clash::Kind kind = Clash::Kind::None;
    int cell = -1, digit = 0, unit = -1;
};

inline constexpr std::int16_t kNestedVia = 1000;

class Branch {
public:
    // An empty branch on g; Assume() then Run().
    Branch(const Grid& g, BranchRules rules, const SharedWork* work = nullptr);

    void Assume(int cell, int digit, bool on);
    void Run();
    // Without techniques or nesting only: follows the facts only until every
    // candidate of `on` (by digit, the cells found to hold it) and `off` has
    // been found, or the branch ends.  Run() later goes on from there, so
    // the branch then holds what it would have held had it run at once.
    void RunUntilFound(const std::array<CellSet, 10>& on, const std::array<CellSet, 10>& off);

    bool contradicts() const { return clash_.kind != Clash::Kind::None; }
    const Clash& clash() const { return clash_; }
    // The index of the fact that the cell holds (or lacks) the digit, or -1.
    int on(int cell, int digit) const { return onAt_[CandidateIndex(cell, digit)]; }
    int off(int cell, int digit) const { return offAt_[CandidateIndex(cell, digit)]; }
    int at(int cell, int digit, bool isOn) const { return isOn ? on(cell, digit) : off(cell, digit); }
    const Fact& fact(int i) const { return facts_[i]; }
    int factCount() const { return static_cast<int>(facts_.size()); }
    const int* parents(int i) const { return parents_.data() + facts_[i].firstParent; }
    const InnerNet& record(int i) const { return records_[i]; }
    // The depth of the contradiction: the deepest of the facts that meet in it.
    int clashDepth() const;

    // The facts the given ones follow from, themselves included, in the
    // order they were found.
    std::vector<int> Closure(const std::vector<int>& targets) const;
    // The single chain to fact i through the facts that set each one off.
    std::vector<int> ChainTo(int i) const;

private:
    struct Saved {
        std::array<CellSet, 10> where;
        std::array<std::uint16_t, kCellCount> cand;
        Digits digit;
        std::array<std::uint16_t, kXUnitCount> placed;
        std::size_t facts, parents, next;
    };

    bool Push(int cell, int digit, bool on, int primary, const int* parents, int count, int via = -1);
    bool Push(int cell, int digit, bool on, int primary) { return Push(cell, digit, on, primary, &primary, 1); }
    void Fail(Clash::Kind kind, int cell, int digit, int unit, int trigger, std::vector<int> facts);
    void Follow(int i);
    void Place(int i);
    void Strike(int i);
    bool ApplyTechnique();
    bool ApplyNesting();
    // The facts that struck digit d from the cells of `cells` that held it at the start.
    void StruckFacts(const CellSet& cells, int d, std::vector<int>& out) const;
    Saved Save() const;
    void Restore(const Saved& s);
    void ClashSources(int mark, std::vector<int>& inner, std::vector<int>& outer);
    InnerNet Record(const std::vector<int>& inner) const;
    bool stopRequested() const;

    const Grid& g_;
    BranchRules rules_;
    const SharedWork* work_;
    std::array<CellSet, 10> where_;
    std::array<std::uint16_t, kCellCount> cand_;
    Digits digit_;
    std::array<std::uint16_t, kXUnitCount> placed_{};  // digits placed in each unit
    // The fact for each candidate (by CandidateIndex), -1 for none; a branch
    // holds at most two facts a candidate, so 16 bits hold the index.
    std::array<std::int16_t, kCandidateIndexCount> onAt_, offAt_;
    std::vector<Fact> facts_;
    std::vector<int> parents_;
    std::vector<InnerNet> records_;
    std::size_t next_ = 0;
    Clash clash_;
    std::vector<int> scratch_;
    std::vector<int> stamp_, stack_;  // ClashSources's marks and walk
    int generation_ = 0;
};

// --- Reasons and marks -------------------------------------------------------

// What the contradiction is, as a step's reason gives it.
reason::Contradiction ContradictionOf(Clash::Kind kind, int cell, int digit, int unit);

// The facts of a run as a step's reason gives them: each with the
// technique that found it, or for one found by nesting its inner net
// (added to `inner`); `net`: each fact found from several earlier ones
// names them, else (a chain) each is read as following from the one before.
std::vector<reason::Fact> ReasonFacts(const Branch& b, const std::vector<int>& facts, bool net,
                                      std::vector<reason::InnerNet>& inner);
// The marks of a net on a step: the assumption, the true and false facts,
// the end, and the links into each fact (from every parent in `facts` for a
// net, from the one that set it off for a chain).
void MarkNet(const Branch& b, const std::vector<int>& facts, int end, bool net, Step& s);
// Marks one branch of a step: mark() adds its marks and links (by MarkNet),
// and the step records them as the branch that assumes b's first fact, so
// that the window can show the branch alone.
template <class Mark>
void MarkBranch(const Branch& b, Step& s, Mark mark) {
    const Fact& assumed = b.fact(0);
    StepBranch branch{{assumed.cell, assumed.digit},    assumed.on, static_cast<int>(s.pattern.size()), 0,
                      static_cast<int>(s.links.size()), 0};
    mark();
    branch.patternEnd = static_cast<int>(s.pattern.size());
    branch.linkEnd = static_cast<int>(s.links.size());
    s.branches.push_back(branch);
}

}  // namespace masume::analysis
