// The table of techniques.  Finders that take a size or a type are adapted
// to the table's one signature by Plain<...>; the chains share their graph,
// and the forcing chains the followed assumptions, through SharedWork.
#include "analysis/technique_table.h"

#include "analysis/als_sets.h"
#include "analysis/chains.h"
#include "analysis/forcing.h"
#include "analysis/kraken_fish.h"
#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

template <auto find, auto... args>
std::optional<Step> Plain(const Grid& g, SharedWork& work) {
    return find(g, args..., work.wanted());
}

template <ChainKind kind>
std::optional<Step> Chain(const Grid&, SharedWork& work) {
    return FindChain(work.chainGraph(), kind, 20, work.wanted());
}

std::optional<Step> NiceLoop(const Grid&, SharedWork& work) {
    return FindGroupedNiceLoop(work.chainGraph(), kGroupedNiceLoopLinks, work.wanted());
}

// The Forcing Net row passes a nesting of 0 and the Nested Forcing Net row passes 1; both run the
// same finder.
template <int nesting>
std::optional<Step> Net(const Grid& g, SharedWork& work) {
    return FindForcingNet(g, work, nesting);
}

}  // namespace

SharedWork::SharedWork(const Grid& g, std::stop_token stop, const Wanted& want)
    : grid_(g), stop_(std::move(stop)), chains_(ChainKind::Aic), want_(want) {}
SharedWork::SharedWork(const Grid& g, ChainKind chains) : grid_(g), chains_(chains) {}
SharedWork::~SharedWork() = default;

const ChainGraph& SharedWork::chainGraph() {
    if (!chainGraph_) chainGraph_ = std::make_unique<ChainGraph>(grid_, chains_);
    return *chainGraph_;
}

als::Sets& SharedWork::alsSets() {
    if (!alsSets_) alsSets_ = std::make_unique<als::Sets>(grid_);
    return *alsSets_;
}

ForcingAssumptions& SharedWork::assumptions() {
    // The assumptions are given this object as well as the grid. It can be neither copied nor
    // moved, so its address holds, and they are destroyed before the graph because their member is
    // declared after it.
    if (!assumptions_) assumptions_ = std::make_unique<ForcingAssumptions>(grid_, *this);
    return *assumptions_;
}

// clang-format off
constexpr std::array<TechniqueInfo, kTechniqueCount> kTechniques = {{
    {Technique::FullHouse, "Full House", 1, 4, false, Plain<FindFullHouse>},
    {Technique::NakedSingle, "Naked Single", 1, 4, false, Plain<FindNakedSingle>},
    {Technique::HiddenSingle, "Hidden Single", 2, 14, false, Plain<FindHiddenSingle>},
    {Technique::LockedPointing, "Locked Candidates Type 1 (Pointing)", 3, 50, false, Plain<FindLockedCandidates, true>},
    {Technique::LockedClaiming, "Locked Candidates Type 2 (Claiming)", 3, 50, false, Plain<FindLockedCandidates, false>},
    {Technique::NakedPair, "Naked Pair", 3, 60, false, Plain<FindNakedSubset, 2>},
    {Technique::HiddenPair, "Hidden Pair", 3, 70, false, Plain<FindHiddenSubset, 2>},
    {Technique::NakedTriple, "Naked Triple", 3, 80, false, Plain<FindNakedSubset, 3>},
    {Technique::HiddenTriple, "Hidden Triple", 3, 100, false, Plain<FindHiddenSubset, 3>},
    {Technique::NakedQuad, "Naked Quad", 4, 120, false, Plain<FindNakedSubset, 4>},
    {Technique::HiddenQuad, "Hidden Quad", 4, 150, false, Plain<FindHiddenSubset, 4>},
    {Technique::XWing, "X-Wing", 4, 140, false, Plain<FindFish, 2, false>},
    {Technique::Swordfish, "Swordfish", 4, 150, false, Plain<FindFish, 3, false>},
    {Technique::Jellyfish, "Jellyfish", 4, 160, false, Plain<FindFish, 4, false>},
    {Technique::XYWing, "XY-Wing", 4, 160, false, Plain<FindXYWing>},
    {Technique::XYZWing, "XYZ-Wing", 4, 180, false, Plain<FindXYZWing>},
    {Technique::WWing, "W-Wing", 4, 150, false, Plain<FindWWing>},
    {Technique::Skyscraper, "Skyscraper", 4, 130, false, Plain<FindSkyscraper>},
    {Technique::TwoStringKite, "2-String Kite", 4, 150, false, Plain<FindTwoStringKite>},
    {Technique::EmptyRectangle, "Empty Rectangle", 4, 120, false, Plain<FindEmptyRectangle>},
    {Technique::SimpleColoring, "Simple Colors", 4, 150, false, Plain<FindSimpleColoring>},
    {Technique::MultiColoring, "Multi Colors", 4, 200, false, Plain<FindMultiColoring>},
    {Technique::UniqueRectangle1, "Unique Rectangle Type 1", 4, 100, true, Plain<FindUniqueRectangle, 1>},
    {Technique::UniqueRectangle2, "Unique Rectangle Type 2", 4, 100, true, Plain<FindUniqueRectangle, 2>},
    {Technique::UniqueRectangle3, "Unique Rectangle Type 3", 4, 100, true, Plain<FindUniqueRectangle, 3>},
    {Technique::UniqueRectangle4, "Unique Rectangle Type 4", 4, 100, true, Plain<FindUniqueRectangle, 4>},
    {Technique::BugPlusOne, "BUG+1", 4, 100, true, Plain<FindBugPlusOne>},
    {Technique::UniqueRectangle5, "Unique Rectangle Type 5", 4, 100, true, Plain<FindUniqueRectangle, 5>},
    {Technique::UniqueRectangle6, "Unique Rectangle Type 6", 4, 100, true, Plain<FindUniqueRectangle, 6>},
    {Technique::HiddenRectangle, "Hidden Rectangle", 4, 100, true, Plain<FindHiddenRectangle>},
    {Technique::AvoidableRectangle1, "Avoidable Rectangle Type 1", 4, 100, true, Plain<FindAvoidableRectangle, 1>},
    {Technique::AvoidableRectangle2, "Avoidable Rectangle Type 2", 4, 100, true, Plain<FindAvoidableRectangle, 2>},
    {Technique::BugPlusN, "BUG+n", 4, 100, true, Plain<FindBugPlusN>},
    {Technique::FinnedXWing, "Finned X-Wing", 5, 130, false, Plain<FindFish, 2, true>},
    {Technique::FinnedSwordfish, "Finned Swordfish", 5, 200, false, Plain<FindFish, 3, true>},
    {Technique::FinnedJellyfish, "Finned Jellyfish", 5, 240, false, Plain<FindFish, 4, true>},
    {Technique::XChain, "X-Chain", 5, 260, false, Chain<ChainKind::X>},
    {Technique::XYChain, "XY-Chain", 5, 260, false, Chain<ChainKind::XY>},
    {Technique::Aic, "AIC", 5, 280, false, Chain<ChainKind::Aic>},
    {Technique::AlsXz, "ALS-XZ", 5, 300, false, FindAlsXz},
    {Technique::SueDeCoq, "Sue de Coq", 5, 250, false, Plain<FindSueDeCoq>},
    {Technique::Medusa3D, "3D Medusa", 5, 320, false, Plain<FindMedusa3D>},
    {Technique::AlsXyWing, "ALS-XY-Wing", 5, 320, false, FindAlsXyWing},
    {Technique::AlsXyChain, "ALS-XY-Chain", 5, 340, false, FindAlsXyChain},
    {Technique::DeathBlossom, "Death Blossom", 5, 360, false, FindDeathBlossom},
    {Technique::GroupedNiceLoop, "Grouped Nice Loop", 5, 350, false, NiceLoop},
    {Technique::KrakenFish, "Kraken Fish", 6, 450, false, FindKrakenFish},
    {Technique::CellForcingChain, "Cell Forcing Chains", 6, 500, false, FindCellForcingChain},
    {Technique::UnitForcingChain, "Unit Forcing Chains", 6, 500, false, FindUnitForcingChain},
    {Technique::ForcingChainContradiction, "Forcing Chain Contradiction", 6, 500, false, FindForcingChainContradiction},
    {Technique::ForcingNet, "Forcing Net", 6, 700, false, Net<0>},
    {Technique::NestedForcingNet, "Nested Forcing Net", 6, 800, false, Net<1>},
}};
// clang-format on

constexpr bool InTheEnumsOrder() {
    // Also catches a row left out: the array's last entry would then be zero-initialized, and its
    // technique value 0 would not match its index.
    for (int i = 0; i < kTechniqueCount; ++i)
        if (kTechniques[i].technique != static_cast<Technique>(i)) return false;
    return true;
}
static_assert(InTheEnumsOrder(), "the table lists the techniques in the order of the enum");

// An easiest-first solve then uses a technique of a higher level only when
// nothing of a lower level applies, so its hardest technique's level is the
// lowest level whose techniques finish the puzzle.
constexpr bool SortedByLevel() {
    // Equal neighbours pass, so rows may be ordered freely within a level. Weights are not checked
    // and do fall in places, such as from 150 for Hidden Quad to 140 for X-Wing.
    for (int i = 1; i < kTechniqueCount; ++i)
        if (kTechniques[i].level < kTechniques[i - 1].level) return false;
    return true;
}
static_assert(SortedByLevel(), "the table lists the techniques by level, easiest first");

const char* TechniqueId(Technique t) { return InfoOf(t).id; }
bool NeedsUniqueness(Technique t) { return InfoOf(t).needsUniqueness; }

}  // namespace masume::analysis
