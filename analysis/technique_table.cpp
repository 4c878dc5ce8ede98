// The table of techniques.  Finders that take a size or a type are adapted
// to the table's one signature by Plain<...>; the forcing chains share the
// followed assumptions through SharedWork.
#include "analysis/technique_table.h"

#include "analysis/forcing.h"
#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

template <auto find, auto... args>
std::optional<Step> Plain(const Grid& g, SharedWork&) {
    return find(g, args...);
}

}  // namespace

SharedWork::SharedWork(const Grid& g) : grid_(g) {}
SharedWork::~SharedWork() = default;

ForcingAssumptions& SharedWork::assumptions() {
    if (!assumptions_) assumptions_ = std::make_unique<ForcingAssumptions>(grid_);
    return *assumptions_;
}

// clang-format off
constexpr std::array<TechniqueInfo, kTechniqueCount> kTechniques = {{
    {Technique::FullHouse, "Full House", "フルハウス", false, Plain<FindFullHouse>},
    {Technique::NakedSingle, "Naked Single", "ネイキッドシングル", false, Plain<FindNakedSingle>},
    {Technique::HiddenSingle, "Hidden Single", "ヒドゥンシングル", false, Plain<FindHiddenSingle>},
    {Technique::LockedPointing, "Locked Candidates Type 1 (Pointing)", "ポインティング", false, Plain<FindLockedCandidates, true>},
    {Technique::LockedClaiming, "Locked Candidates Type 2 (Claiming)", "クレーミング", false, Plain<FindLockedCandidates, false>},
    {Technique::NakedPair, "Naked Pair", "ネイキッドペア", false, Plain<FindNakedSubset, 2>},
    {Technique::HiddenPair, "Hidden Pair", "ヒドゥンペア", false, Plain<FindHiddenSubset, 2>},
    {Technique::NakedTriple, "Naked Triple", "ネイキッドトリプル", false, Plain<FindNakedSubset, 3>},
    {Technique::HiddenTriple, "Hidden Triple", "ヒドゥントリプル", false, Plain<FindHiddenSubset, 3>},
    {Technique::NakedQuad, "Naked Quad", "ネイキッドクアッド", false, Plain<FindNakedSubset, 4>},
    {Technique::HiddenQuad, "Hidden Quad", "ヒドゥンクアッド", false, Plain<FindHiddenSubset, 4>},
    {Technique::XWing, "X-Wing", "Xウィング", false, Plain<FindFish, 2, false>},
    {Technique::Swordfish, "Swordfish", "ソードフィッシュ", false, Plain<FindFish, 3, false>},
    {Technique::Jellyfish, "Jellyfish", "ジェリーフィッシュ", false, Plain<FindFish, 4, false>},
    {Technique::FinnedXWing, "Finned X-Wing", "フィン付きXウィング", false, Plain<FindFish, 2, true>},
    {Technique::FinnedSwordfish, "Finned Swordfish", "フィン付きソードフィッシュ", false, Plain<FindFish, 3, true>},
    {Technique::FinnedJellyfish, "Finned Jellyfish", "フィン付きジェリーフィッシュ", false, Plain<FindFish, 4, true>},
    {Technique::XYWing, "XY-Wing", "XYウィング", false, Plain<FindXYWing>},
    {Technique::XYZWing, "XYZ-Wing", "XYZウィング", false, Plain<FindXYZWing>},
    {Technique::WWing, "W-Wing", "Wウィング", false, Plain<FindWWing>},
    {Technique::Skyscraper, "Skyscraper", "スカイスクレイパー", false, Plain<FindSkyscraper>},
    {Technique::TwoStringKite, "2-String Kite", "2ストリングカイト", false, Plain<FindTwoStringKite>},
    {Technique::EmptyRectangle, "Empty Rectangle", "エンプティレクタングル", false, Plain<FindEmptyRectangle>},
    {Technique::SimpleColoring, "Simple Colors", "シンプルカラーリング", false, Plain<FindSimpleColoring>},
    {Technique::XChain, "X-Chain", "Xチェーン", false, Plain<FindXChain>},
    {Technique::XYChain, "XY-Chain", "XYチェーン", false, Plain<FindXYChain>},
    {Technique::UniqueRectangle1, "Unique Rectangle Type 1", "ユニークレクタングル タイプ1", true, Plain<FindUniqueRectangle, 1>},
    {Technique::UniqueRectangle2, "Unique Rectangle Type 2", "ユニークレクタングル タイプ2", true, Plain<FindUniqueRectangle, 2>},
    {Technique::UniqueRectangle3, "Unique Rectangle Type 3", "ユニークレクタングル タイプ3", true, Plain<FindUniqueRectangle, 3>},
    {Technique::UniqueRectangle4, "Unique Rectangle Type 4", "ユニークレクタングル タイプ4", true, Plain<FindUniqueRectangle, 4>},
    {Technique::BugPlusOne, "BUG+1", "BUG+1", true, Plain<FindBugPlusOne>},
    {Technique::Aic, "AIC", "交互推論チェーン", false, Plain<FindAic>},
    {Technique::AlsXz, "ALS-XZ", "ALS-XZ", false, Plain<FindAlsXz>},
    {Technique::CellForcingChain, "Cell Forcing Chains", "セル強制チェーン", false, FindCellForcingChain},
    {Technique::UnitForcingChain, "Unit Forcing Chains", "ユニット強制チェーン", false, FindUnitForcingChain},
    {Technique::ForcingChainContradiction, "Forcing Chain Contradiction", "矛盾強制チェーン", false, FindForcingChainContradiction},
}};
// clang-format on

constexpr bool InTheEnumsOrder() {
    for (int i = 0; i < kTechniqueCount; ++i)
        if (kTechniques[i].technique != static_cast<Technique>(i)) return false;
    return true;
}
static_assert(InTheEnumsOrder(), "the table lists the techniques in the order of the enum");

const char* EnglishName(Technique t) { return InfoOf(t).english; }
const char* JapaneseName(Technique t) { return InfoOf(t).japanese; }
bool NeedsUniqueness(Technique t) { return InfoOf(t).needsUniqueness; }

}  // namespace masume::analysis
