// The English and Japanese name of every technique, in the enum's order.
#include "analysis/analysis.h"

namespace masume::analysis {
namespace {

// The strings are literals that live as long as the program, so the two lookups below hand out
// bare pointers and a caller has nothing to free.
struct Names {
    const char* english;
    const char* japanese;
};

// The row number is the technique's integer value and no row carries its enumerator, so a change
// of order in the enum needs the same change here; otherwise names shift without a compile error.
constexpr Names kNames[kTechniqueCount] = {
    {"Full House", "フルハウス"},
    {"Naked Single", "ネイキッドシングル"},
    {"Hidden Single", "ヒドゥンシングル"},
    {"Locked Candidates Type 1 (Pointing)", "ポインティング"},
    {"Locked Candidates Type 2 (Claiming)", "クレーミング"},
    {"Naked Pair", "ネイキッドペア"},
    {"Hidden Pair", "ヒドゥンペア"},
    {"Naked Triple", "ネイキッドトリプル"},
    {"Hidden Triple", "ヒドゥントリプル"},
    {"Naked Quad", "ネイキッドクアッド"},
    {"Hidden Quad", "ヒドゥンクアッド"},
    {"X-Wing", "Xウィング"},
    {"Swordfish", "ソードフィッシュ"},
    {"Jellyfish", "ジェリーフィッシュ"},
    {"Finned X-Wing", "フィン付きXウィング"},
    {"Finned Swordfish", "フィン付きソードフィッシュ"},
    {"Finned Jellyfish", "フィン付きジェリーフィッシュ"},
    {"XY-Wing", "XYウィング"},
    {"XYZ-Wing", "XYZウィング"},
    {"W-Wing", "Wウィング"},
    {"Skyscraper", "スカイスクレイパー"},
    {"2-String Kite", "2ストリングカイト"},
    {"Empty Rectangle", "エンプティレクタングル"},
    {"Simple Colors", "シンプルカラーリング"},
    {"X-Chain", "Xチェーン"},
    {"XY-Chain", "XYチェーン"},
    {"Unique Rectangle Type 1", "ユニークレクタングル タイプ1"},
    {"Unique Rectangle Type 2", "ユニークレクタングル タイプ2"},
    {"Unique Rectangle Type 3", "ユニークレクタングル タイプ3"},
    {"Unique Rectangle Type 4", "ユニークレクタングル タイプ4"},
    {"BUG+1", "BUG+1"},
    {"AIC", "交互推論チェーン（AIC）"},
    {"ALS-XZ", "ALS-XZ"},
    {"Cell Forcing Chains", "セル強制チェーン"},
    {"Unit Forcing Chains", "ユニット強制チェーン"},
    {"Forcing Chain Contradiction", "矛盾強制チェーン"},
};

}  // namespace

const char* EnglishName(Technique t) {
    int i = static_cast<int>(t);
    // An enum can hold a number outside the table, so both ends are checked; such a value gives an
    // empty string, not a null pointer.
    return i >= 0 && i < kTechniqueCount ? kNames[i].english : "";
}

const char* JapaneseName(Technique t) {
    // Same index and fallback as EnglishName; FindHint builds a std::string from the result, which
    // a null pointer would break.
    int i = static_cast<int>(t);
    return i >= 0 && i < kTechniqueCount ? kNames[i].japanese : "";
}

}  // namespace masume::analysis
