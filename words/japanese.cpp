// Every Japanese sentence of the analysis, one function per kind of step,
// and the Japanese names of techniques, levels, cells and units.  A cell is
// named row first as one reads a grid (「3行5列」); lists are joined with
// 「・」; a run of facts with 「→」.
#include <variant>

#include "analysis/rating.h"
#include "engine/geometry.h"
#include "engine/cell_names.h"
#include "words/languages.h"

namespace masume::words::japanese {
namespace {

namespace r = analysis::reason;
using Inner = std::vector<r::InnerNet>;

std::string Num(int n) { return std::to_string(n); }

std::string Join(const std::vector<int>& items, std::string (*name)(int)) {
    std::string s;
    for (int i : items) {
        if (!s.empty()) s += "・";
        s += name(i);
    }
    return s;
}

std::string Cells(const std::vector<int>& cells) { return Join(cells, CellName); }
std::string Units(const std::vector<int>& units) { return Join(units, UnitName); }

std::string Digits(r::DigitMask mask) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if (mask & (1U << d)) {
            if (!s.empty()) s += "・";
            s += Num(d);
        }
    return s;
}

// How many cells a subset has: 「2マス」.
std::string Count(std::size_t n) { return Num(static_cast<int>(n)); }

// --- Facts of chains and nets ----------------------------------------------

// 「3行5列=2」「4行5列≠2」
std::string FactName(int cell, int digit, bool on) { return CellName(cell) + (on ? "=" : "≠") + Num(digit); }

// 「5行に 2 の入る場所がなくなる」
std::string ClashText(const r::Contradiction& c) {
    switch (c.kind) {
        case r::ClashKind::CannotPlace: return CellName(c.cell) + " には " + Num(c.digit) + " が入れられない";
        case r::ClashKind::Denied: return CellName(c.cell) + " の " + Num(c.digit) + " が否定される";
        case r::ClashKind::CellEmpty: return CellName(c.cell) + " に入る数字がなくなる";
        case r::ClashKind::UnitEmpty: return UnitName(c.unit) + "に " + Num(c.digit) + " の入る場所がなくなる";
    }
    return {};
}

std::string InnerText(const Inner& inner, int index);

// What a fact says about how it was found, after its name: the technique,
// or for a nested fact the assumption that failed (and, in full, how).
std::string Annotation(const r::Fact& f, const Inner& inner, Form form) {
    if (f.inner >= 0) {
        const std::string assumed = FactName(f.cell, f.digit, true);
        if (!ShowsInnerNets(form)) return "（" + assumed + " だと矛盾）";
        return "（" + assumed + " だと " + InnerText(inner, f.inner) + " で矛盾）";
    }
    if (f.technique) return "（" + TechniqueName(*f.technique) + "）";
    return {};
}

// 「［4行5列≠2・4行6列≠2から］」, in the short form at most three, then 「など」.
std::string ParentList(const r::Fact& f, Form form) {
    if (f.parents.empty()) return {};
    const ShownParents shown = ShownParentsOf(f, form);
    std::string s = "［";
    for (std::size_t k = 0; k < shown.parents.size(); ++k) {
        if (k) s += "・";
        s += FactName(shown.parents[k].cell, shown.parents[k].digit, shown.parents[k].on);
    }
    if (shown.more) s += "など";
    return s + "から］";
}

std::string FactText(const r::Fact& f, const Inner& inner, Form form) {
    return FactName(f.cell, f.digit, f.on) + Annotation(f, inner, form) + ParentList(f, form);
}

// 「3行5列=2→4行5列≠2→…→7行1列=3」
std::string Run(const std::vector<r::Fact>& facts, const Inner& inner, Form form) {
    std::string s;
    for (const r::Fact* f : ShownFacts(facts, form)) {
        if (!s.empty()) s += "→";
        s += f ? FactText(*f, inner, form) : "…";
    }
    return s;
}

std::string InnerText(const Inner& inner, int index) {
    const r::InnerNet& net = inner[index];
    return Run(net.facts, inner, Form::Full) + " で " + ClashText(net.contradiction);
}

std::string Conclusion(const r::Conclusion& k) {
    return CellName(k.cell) + " は " + Num(k.digit) + (k.on ? " です。" : " ではありません。");
}

// A forcing chain's branch: its chain to the common fact, or the chain (or
// two) into the contradiction that rules it out.  Chains are always given
// whole.
std::string ChainText(const r::ChainBranch& b) {
    const Inner none;
    std::string s;
    if (!b.other.empty()) s = Run(b.other, none, Form::Full) + "、";
    s += Run(b.facts, none, Form::Full);
    if (b.contradiction) s += " で " + ClashText(*b.contradiction);
    return s;
}

std::string NetText(const r::NetBranch& b, const Inner& inner, Form form) {
    std::string s = Run(b.facts, inner, form);
    if (b.contradiction) s += " で " + ClashText(*b.contradiction);
    return s;
}

// --- One function per kind of step ------------------------------------------

struct Sentences {
    Form form;

    std::string operator()(const r::FullHouse& s) const {
        return UnitName(s.unit) + "で空いているのは " + CellName(s.cell) + " だけなので、そこは " + Num(s.digit) +
               " です。";
    }
    std::string operator()(const r::NakedSingle& s) const {
        return CellName(s.cell) + " に入る候補は " + Num(s.digit) + " だけです。";
    }
    std::string operator()(const r::HiddenSingle& s) const {
        return UnitName(s.unit) + "で " + Num(s.digit) + " が入るのは " + CellName(s.cell) + " だけです。";
    }
    std::string operator()(const r::LockedCandidates& s) const {
        return UnitName(s.from) + "で " + Num(s.digit) + " が入るのは " + UnitName(s.to) + " と重なる " +
               Cells(s.cells) + " だけなので、" + UnitName(s.to) + " のほかのマス " + Cells(s.targets) + " から " +
               Num(s.digit) + " を消せます。";
    }
    std::string operator()(const r::NakedSubset& s) const {
        return UnitName(s.unit) + "の " + Cells(s.cells) + " は" + Count(s.cells.size()) + "マスで候補が " +
               Digits(s.digits) + " だけなので、" + Units(s.clearedUnits) + " のほかのマスから " + Digits(s.digits) +
               " を消せます。";
    }
    std::string operator()(const r::HiddenSubset& s) const {
        return UnitName(s.unit) + "で " + Digits(s.digits) + " が入るのは " + Cells(s.cells) + " だけなので、この" +
               Count(s.cells.size()) + "マスからほかの候補を消せます。";
    }
    std::string operator()(const r::Fish& s) const {
        const std::string cover = Units(s.coverUnits);
        return Num(s.digit) + " は " + Units(s.baseUnits) + " では " + cover + " にしか入らないので、" + cover +
               " のほかのマス " + Cells(s.targets) + " から " + Num(s.digit) + " を消せます。";
    }
    std::string operator()(const r::FinnedFish& s) const {
        const std::string cover = Units(s.coverUnits);
        return Num(s.digit) + " は " + Units(s.baseUnits) + " では " + cover + " とひれ " + Cells(s.fins) +
               " にしか入らないので、" + cover + " にあってひれのすべてから見える " + Cells(s.targets) + " から " +
               Num(s.digit) + " を消せます。";
    }
    std::string operator()(const r::XYWing& s) const {
        return "軸の " + CellName(s.pivot) + "（" + Digits(s.pivotDigits) + "）がどちらでも " + CellName(s.wingA) +
               " か " + CellName(s.wingB) + " が " + Num(s.digit) + " になるので、両方から見える " + Cells(s.targets) +
               " から " + Num(s.digit) + " を消せます。";
    }
    std::string operator()(const r::XYZWing& s) const {
        return CellName(s.pivot) + "（" + Digits(s.pivotDigits) + "）・" + CellName(s.wingA) + "（" +
               Digits(s.wingADigits) + "）・" + CellName(s.wingB) + "（" + Digits(s.wingBDigits) + "）のどれかは " +
               Num(s.digit) + " になるので、3マスすべてから見える " + Cells(s.targets) + " から " + Num(s.digit) +
               " を消せます。";
    }
    std::string operator()(const r::WWing& s) const {
        return CellName(s.cellA) + " と " + CellName(s.cellB) + " はどちらも候補が " + Digits(s.digits) + " で、" +
               UnitName(s.unit) + "の " + Num(s.linkDigit) + " は " + CellName(s.linkA) + " か " + CellName(s.linkB) +
               " なので、どちらかが " + Num(s.digit) + " になり、両方から見える " + Cells(s.targets) + " から " +
               Num(s.digit) + " を消せます。";
    }
    // Skyscraper and 2-String Kite: two strong links, and why one of their
    // far ends holds the digit.
    static std::string TwoLinks(int unitA, int unitB, int digit, const std::string& why, int roofA, int roofB,
                                const std::vector<int>& targets) {
        return UnitName(unitA) + "と" + UnitName(unitB) + "の " + Num(digit) + " はそれぞれ2か所だけで、" + why + "、" +
               CellName(roofA) + " か " + CellName(roofB) + " が " + Num(digit) + " になり、両方から見える " +
               Cells(targets) + " から " + Num(digit) + " を消せます。";
    }
    std::string operator()(const r::Skyscraper& s) const {
        const std::string why = CellName(s.baseA) + " と " + CellName(s.baseB) + " が同じ" +
                                (s.basesInAColumn ? "列" : "行") + "にあるので";
        return TwoLinks(s.unitA, s.unitB, s.digit, why, s.roofA, s.roofB, s.targets);
    }
    std::string operator()(const r::TwoStringKite& s) const {
        const std::string why = CellName(s.boxCellA) + " と " + CellName(s.boxCellB) + " が同じブロックにあるので";
        return TwoLinks(s.rowUnit, s.columnUnit, s.digit, why, s.roofA, s.roofB, s.targets);
    }
    std::string operator()(const r::EmptyRectangle& s) const {
        return "ブロック" + Num(s.box) + "の " + Num(s.digit) + " は " + Num(s.row) + "行か" + Num(s.column) +
               "列にあり、" + UnitName(s.linkUnit) + "の " + Num(s.digit) + " は " + CellName(s.linkEnd) + " か " +
               CellName(s.linkOther) + " なので、どちらにしても " + CellName(s.target) + " は " + Num(s.digit) +
               " ではありません。";
    }
    // 「2 の強リンクをたどって2色に塗り分けると（一方の色は 1行1列・…、もう一方は …）、」
    static std::string Coloured(int digit, const std::vector<int>& a, const std::vector<int>& b) {
        return Num(digit) + " の強リンクをたどって2色に塗り分けると（一方の色は " + Cells(a) + "、もう一方は " +
               Cells(b) + "）、";
    }
    std::string operator()(const r::ColoringWrap& s) const {
        return Coloured(s.digit, s.colourA, s.colourB) + "同じ色の " + CellName(s.seeingA) + " と " +
               CellName(s.seeingB) + " が互いに見えるので、その色のマス " +
               Cells(s.wrongColour == 0 ? s.colourA : s.colourB) + " から " + Num(s.digit) + " を消せます。";
    }
    std::string operator()(const r::ColoringTrap& s) const {
        return Coloured(s.digit, s.colourA, s.colourB) + "どちらかの色がすべて " + Num(s.digit) +
               " なので、両方の色のマスから見える " + Cells(s.targets) + " から " + Num(s.digit) + " を消せます。";
    }
    // 「2 の強リンクの二つのまとまりをそれぞれ2色に塗り分けると（a は 1行1列、a' は …、b は …、b' は …）、」
    static std::string TwoClusters(int digit, const std::vector<int>& a, const std::vector<int>& aOther,
                                   const std::vector<int>& b, const std::vector<int>& bOther) {
        return Num(digit) + " の強リンクの二つのまとまりをそれぞれ2色に塗り分けると（a は " + Cells(a) + "、a' は " +
               Cells(aOther) + "、b は " + Cells(b) + "、b' は " + Cells(bOther) + "）、";
    }
    std::string operator()(const r::MultiColoringTrap& s) const {
        return TwoClusters(s.digit, s.a, s.aOther, s.b, s.bOther) + "a の " + CellName(s.seeingA) + " と b の " +
               CellName(s.seeingB) + " が互いに見えるので a と b の両方が " + Num(s.digit) + " ではなく、a' か b' が " +
               Num(s.digit) + " です。a' と b' の両方から見える " + Cells(s.targets) + " から " + Num(s.digit) +
               " を消せます。";
    }
    std::string operator()(const r::MultiColoringWrap& s) const {
        return TwoClusters(s.digit, s.a, s.aOther, s.b, s.bOther) + "a の " + CellName(s.seeingA) + " が b の " +
               CellName(s.seeingB) + " を、a の " + CellName(s.otherA) + " が b' の " + CellName(s.seeingBOther) +
               " を見るので、a が " + Num(s.digit) + " だと b も b' も " + Num(s.digit) +
               " でなくなります。a の色のマス " + Cells(s.a) + " から " + Num(s.digit) + " を消せます。";
    }
    static std::string Opening(const r::Rectangle& r) {
        return Cells(r.cells) + " の " + Num(r.a) + "・" + Num(r.b) + " が長方形になり、";
    }
    std::string operator()(const r::UniqueRectangle1& s) const {
        return Opening(s.rectangle) + "ほかの3マスは候補がこの2つだけなので、" + CellName(s.odd) + " から " +
               Num(s.rectangle.a) + "・" + Num(s.rectangle.b) + " を消せます（解が一つなので）。";
    }
    std::string operator()(const r::UniqueRectangle2& s) const {
        return Opening(s.rectangle) + CellName(s.roofA) + " か " + CellName(s.roofB) + " が " + Num(s.extra) +
               " でなければ解が二つになるので、両方から見える " + Cells(s.targets) + " から " + Num(s.extra) +
               " を消せます。";
    }
    std::string operator()(const r::UniqueRectangle3& s) const {
        return Opening(s.rectangle) + CellName(s.roofA) + "・" + CellName(s.roofB) + " のどちらかが " +
               Digits(s.extra) + " のどれかなので、" + UnitName(s.unit) + "の " + Cells(s.subsetCells) +
               " と合わせて " + Digits(s.subsetDigits) + " が埋まり、" + UnitName(s.unit) +
               " のほかのマスから消せます。";
    }
    std::string operator()(const r::UniqueRectangle4& s) const {
        return Opening(s.rectangle) + UnitName(s.unit) + "の " + Num(s.keep) + " は " + CellName(s.roofA) + " か " +
               CellName(s.roofB) + " にしか入らないので、その2マスから " + Num(s.drop) + " を消せます。";
    }
    std::string operator()(const r::BugPlusOne& s) const {
        return "候補が3つあるのは " + CellName(s.cell) + " だけで、" + Num(s.digit) +
               " を除くとどの数字もどのユニットでも2か所ずつになり解が一つに決まらないので、" + CellName(s.cell) +
               " は " + Num(s.digit) + " です。";
    }
    std::string operator()(const r::UniqueRectangle5& s) const {
        return Opening(s.rectangle) + Cells(s.roofs) + " のどれかが " + Num(s.extra) +
               " でなければ解が二つになるので、そのすべてから見える " + Cells(s.targets) + " から " + Num(s.extra) +
               " を消せます。";
    }
    std::string operator()(const r::UniqueRectangle6& s) const {
        const int other = s.digit == s.rectangle.a ? s.rectangle.b : s.rectangle.a;
        return Opening(s.rectangle) + Units(s.units) + "の " + Num(s.digit) + " は長方形の角にしか入らず、" +
               CellName(s.roofA) + " か " + CellName(s.roofB) + " が " + Num(s.digit) + " なら両方が " + Num(s.digit) +
               "、残りの2マスが " + Num(other) + " になり解が二つになるので、" + CellName(s.roofA) + "・" +
               CellName(s.roofB) + " から " + Num(s.digit) + " を消せます。";
    }
    std::string operator()(const r::HiddenRectangle& s) const {
        return Opening(s.rectangle) + CellName(s.floor) + " は候補がこの2つだけで、" + UnitName(s.row) + "と" +
               UnitName(s.column) + "の " + Num(s.link) + " は長方形の角にしか入らないので、" + CellName(s.corner) +
               " が " + Num(s.drop) + " なら解が二つになります。" + CellName(s.corner) + " から " + Num(s.drop) +
               " を消せます。";
    }
    static std::string AvoidableOpening(const r::Rectangle& r, const std::vector<int>& filled) {
        return "問題の数字ではなく解く途中で入れた " + Cells(filled) + " の " + Num(r.a) + "・" + Num(r.b) + " が " +
               Cells(r.cells) + " で長方形になり、";
    }
    std::string operator()(const r::AvoidableRectangle1& s) const {
        return AvoidableOpening(s.rectangle, s.filled) + CellName(s.open) + " が " + Num(s.drop) +
               " なら2つの数字を入れ替えて解が二つになるので、" + CellName(s.open) + " から " + Num(s.drop) +
               " を消せます。";
    }
    std::string operator()(const r::AvoidableRectangle2& s) const {
        return AvoidableOpening(s.rectangle, s.filled) + CellName(s.openA) + " か " + CellName(s.openB) + " が " +
               Num(s.extra) + " でなければ2つの数字を入れ替えて解が二つになるので、両方から見える " + Cells(s.targets) +
               " から " + Num(s.extra) + " を消せます。";
    }
    std::string operator()(const r::BugPlusN& s) const {
        std::string extras, gone;
        for (std::size_t i = 0; i < s.extraCells.size(); ++i)
            extras += (extras.empty() ? "" : "・") + CellName(s.extraCells[i]) + "(" + Num(s.extraDigits[i]) + ")";
        for (std::size_t i = 0; i < s.targetCells.size(); ++i)
            gone += (gone.empty() ? "" : "、") + CellName(s.targetCells[i]) + " の " + Num(s.targetDigits[i]);
        return extras +
               " を除くと、どのマスも候補が2つ、どの数字もどのユニットでも2か所ずつになり解が一つに決まらないので、"
               "このどれかが正しく、そのどれとも両立しない " +
               gone + " を消せます。";
    }
    // 「鎖 1行1列(2)＝1行5列(2)－… で、」 then what follows from its ends.
    std::string operator()(const r::Chain& s) const {
        std::string chain;
        for (std::size_t i = 0; i < s.nodes.size(); ++i) {
            if (i > 0) chain += i % 2 == 1 ? "＝" : "－";
            chain += Cells(s.nodes[i].cells) + "(" + Num(s.nodes[i].digit) + ")";
        }
        return "鎖 " + chain + " で、" + std::visit(*this, s.ends);
    }
    std::string operator()(const r::EndsShareADigit& e) const {
        return "両端のどちらかは " + Num(e.digit) + " なので、両端から見える " + Cells(e.targets) + " から " +
               Num(e.digit) + " を消せます。";
    }
    std::string operator()(const r::EndsInOneCell& e) const {
        return "両端のどちらかが正しいので、" + CellName(e.cell) + " は " + Num(e.startDigit) + " か " +
               Num(e.endDigit) + " で、ほかの候補 " + Digits(e.others) + " を消せます。";
    }
    std::string operator()(const r::EndsSeeEachOther& e) const {
        std::string parts;
        if (e.fromStart) parts = CellName(e.startCell) + " から " + Num(e.endDigit) + " を";
        if (e.fromEnd)
            parts += (parts.empty() ? "" : "、") + CellName(e.endCell) + " から " + Num(e.startDigit) + " を";
        return "両端のどちらかが正しく、二つは互いに見えるので、" + parts + "消せます。";
    }
    static std::string AlsText(const r::Als& a) {
        return UnitName(a.unit) + "の " + Cells(a.cells) + "（" + Digits(a.digits) + "）";
    }
    std::string operator()(const r::AlsXz& s) const {
        std::string restricted;
        for (int d = 1; d <= 9; ++d)
            if (s.restricted & (1U << d)) {
                restricted = Num(d);
                break;
            }
        const bool doubly = (s.restricted & (s.restricted - 1)) != 0;
        const std::string why = doubly
                                    ? "共通の " + Digits(s.restricted) +
                                          " がどちらも両方に同時には入らないので、二つとも埋まる数字が決まり、"
                                    : restricted + " は両方に同時には入らないので、共通のほかの数字はどちらかに入り、";
        std::string gone;
        for (const r::Candidate& c : s.removals) {
            if (!gone.empty()) gone += "、";
            gone += CellName(c.cell) + "の" + Num(c.digit);
        }
        return AlsText(s.a) + " と " + AlsText(s.b) + " では、" + why + "それらから見える候補（" + gone +
               "）を消せます。";
    }
    // 「1行1列の2・3行4列の5」
    static std::string CandidateList(const std::vector<r::Candidate>& list) {
        std::string s;
        for (const r::Candidate& c : list) {
            if (!s.empty()) s += "・";
            s += CellName(c.cell) + "の" + Num(c.digit);
        }
        return s;
    }
    static std::string MedusaColours(const r::MedusaColours& c) {
        return "強リンク（ユニットに2か所しかない数字と、候補が2つのマス）をたどって候補を2色に塗り分けると（色A は " +
               CandidateList(c.colourA) + "、色B は " + CandidateList(c.colourB) + "）、";
    }
    std::string operator()(const r::MedusaContradiction& s) const {
        const std::string wrong = s.falseColour == 0 ? "色A" : "色B";
        const std::string right = s.falseColour == 0 ? "色B" : "色A";
        std::string why;
        switch (s.clash) {
            case r::MedusaClash::TwoInCell:
                why = wrong + "の " + CandidateList({s.first, s.second}) + " が同じマスにあるので";
                break;
            case r::MedusaClash::TwiceInUnit:
                why = wrong + "の " + CandidateList({s.first, s.second}) + " が同じ" + UnitName(s.unit) + "にあるので";
                break;
            case r::MedusaClash::CellEmptied:
                why = wrong + "が正しいとすると " + CellName(s.cell) + " の候補がすべて消えてしまうので";
                break;
        }
        return MedusaColours(s.colours) + why + "、" + wrong + "は誤りです。" + wrong + "の候補を消し、" + right +
               "の数字を入れられます。";
    }
    std::string operator()(const r::MedusaTrap& s) const {
        return MedusaColours(s.colours) + "どちらかの色がすべて正しく、どちらの色が正しくても消える候補 " +
               CandidateList(s.removals) + " を消せます。";
    }
    // 「1行と1ブロックの重なる 1行1列・1行2列（1・2・5・7）、1行の 1行5列（1・2）、1ブロックの 2行1列（5・7）
    // の4マスでは、1・2 は1行の中、5・7 は1ブロックの中にしか入らないので、…」
    std::string operator()(const r::SueDeCoq& s) const {
        const r::DigitMask locked = s.digits & ~(s.line.digits | s.box.digits);
        const std::size_t cells = s.cells.size() + s.line.cells.size() + s.box.cells.size();
        std::string where = Digits(s.line.digits) + " は" + UnitName(s.line.unit) + "の中、" + Digits(s.box.digits) +
                            " は" + UnitName(s.box.unit) + "の中";
        if (locked) where += "、" + Digits(locked) + " は重なりの中";
        std::string gone;
        for (const r::Candidate& c : s.removals) {
            if (!gone.empty()) gone += "、";
            gone += CellName(c.cell) + "の" + Num(c.digit);
        }
        return UnitName(s.line.unit) + "と" + UnitName(s.box.unit) + "の重なる " + Cells(s.cells) + "（" +
               Digits(s.digits) + "）、" + AlsText(s.line) + "、" + AlsText(s.box) + " の" + Count(cells) +
               "マスでは、" + where + "にしか入らないので、" + Count(cells) + "つの数字 " +
               Digits(s.digits | s.line.digits | s.box.digits) + " が一つずつ入り、それらから見える候補（" + gone +
               "）を消せます。";
    }
    // 「7列の …（…） －4－ 9列の …（…） －6－ …」: the sets and the digits that link them.
    std::string operator()(const r::AlsChain& s) const {
        std::string chain;
        for (std::size_t i = 0; i < s.sets.size(); ++i) {
            if (i > 0) chain += " －" + Num(s.links[i - 1]) + "－ ";
            chain += AlsText(s.sets[i]);
        }
        return chain + " では、つながりの数字はどれも隣り合う二つに同時には入らないので、両端のどちらかに " +
               Num(s.digit) + " が入り、それらから見える候補（" + RemovalText(s.removals) + "）を消せます。";
    }
    std::string operator()(const r::DeathBlossom& s) const {
        std::string petals;
        for (const r::DeathBlossomPetal& p : s.petals) {
            if (!petals.empty()) petals += "、";
            petals += Num(p.digit) + " なら " + AlsText(p.set);
        }
        return CellName(s.stem) + " にどの数字が入っても、その数字の ALS（" + petals +
               "）からその数字が消えて残りが埋まるので、" + Num(s.digit) + " は" +
               (s.inStem ? " " + CellName(s.stem) + " かそれらの ALS" : "それらの ALS") +
               " のどれかに入り、それらから見える候補（" + RemovalText(s.removals) + "）を消せます。";
    }
    // 「1行9列の4、2行9列の4」
    static std::string RemovalText(const std::vector<r::Candidate>& removals) {
        std::string gone;
        for (const r::Candidate& c : removals) {
            if (!gone.empty()) gone += "、";
            gone += CellName(c.cell) + "の" + Num(c.digit);
        }
        return gone;
    }
    // 「鎖 ALS1の 2行8列(4)＝… で、」: a set's node is named after its set,
    // and a loop ends with 「－」 and its start again.
    std::string operator()(const r::NiceLoop& s) const {
        std::string chain;
        auto node = [&](const r::LoopNode& n) {
            if (n.set >= 0) chain += "ALS" + std::to_string(n.set + 1) + "の ";
            chain += Cells(n.cells) + "(" + Num(n.digit) + ")";
        };
        for (std::size_t i = 0; i < s.nodes.size(); ++i) {
            if (i > 0) chain += i % 2 == 1 ? "＝" : "－";
            node(s.nodes[i]);
        }
        if (s.loop) {
            chain += "－";
            node(s.nodes[0]);
        }
        std::string sets;
        for (std::size_t k = 0; k < s.sets.size(); ++k)
            sets += (k ? "、" : "") + std::string("ALS") + std::to_string(k + 1) + " は " + AlsText(s.sets[k]);
        const std::string text = (s.loop ? "ループ " : "鎖 ") + chain + "（" + sets + "）で、";
        if (!s.loop) return text + std::visit(*this, s.ends);
        std::string gone;
        for (const r::Candidate& c : s.removals) {
            if (!gone.empty()) gone += "、";
            gone += CellName(c.cell) + "の" + Num(c.digit);
        }
        return text +
               "強弱が一周交互に続くので、どの結合も片方だけが正しく、結合の両端や ALS "
               "に必ず残る数字のすべての場所から見える候補（" +
               gone + "）を消せます。";
    }
    // 「4 は 2行・7行 では 3列・8列 とひれ 2行5列 にしか入りません。ひれが 4 で
    // なければ 4行3列 は 4 でなく、4 なら鎖 …－4行3列(4) でやはり 4 でないので、…」
    std::string operator()(const r::KrakenFish& s) const {
        std::string chains;
        for (const std::vector<r::ChainNode>& nodes : s.chains) {
            if (!chains.empty()) chains += "、";
            chains += "鎖 ";
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (i > 0) chains += i % 2 == 1 ? "－" : "＝";
                chains += Cells(nodes[i].cells) + "(" + Num(nodes[i].digit) + ")";
            }
        }
        const std::string cover = Units(s.coverUnits), digit = Num(s.digit), target = CellName(s.target);
        return digit + " は " + Units(s.baseUnits) + " では " + cover + " とひれ " + Cells(s.fins) +
               " にしか入りません。ひれのどれも " + digit + " でなければ " + cover + " の " + target + " は " + digit +
               " でなく、どれかが " + digit + " なら " + chains + " により " + target + " はやはり " + digit +
               " でないので、" + target + " から " + digit + " を消せます。";
    }
    std::string operator()(const r::CellForcingChain& s) const {
        std::string text = CellName(s.cell) + " が";
        for (std::size_t i = 0; i < s.branches.size(); ++i)
            text += (i == 0 ? " " : "、") + Num(s.digits[i]) + " なら " + ChainText(s.branches[i]);
        return text + " となり、どの場合も " + Conclusion(s.conclusion);
    }
    std::string operator()(const r::UnitForcingChain& s) const {
        std::string text = UnitName(s.unit) + "の " + Num(s.digit) + " が";
        for (std::size_t i = 0; i < s.branches.size(); ++i)
            text += (i == 0 ? " " : "、") + CellName(s.cells[i]) + " なら " + ChainText(s.branches[i]);
        return text + " となり、どの場合も " + Conclusion(s.conclusion);
    }
    std::string operator()(const r::ForcingChainContradiction& s) const {
        return CellName(s.cell) + " が " + Num(s.digit) + " だとすると " + ChainText(s.branch) + "ので、" +
               CellName(s.cell) + " は " + Num(s.digit) + " ではありません。";
    }
    std::string operator()(const r::NetContradiction& s) const {
        const bool on = s.assumedTrue;
        return CellName(s.cell) + " が " + Num(s.digit) + (on ? " だとすると " : " でないとすると ") +
               NetText(s.branch, s.inner, form) + "ので、" + CellName(s.cell) + " は " + Num(s.digit) +
               (on ? " ではありません。" : " です。");
    }
    std::string operator()(const r::NetBothWays& s) const {
        return CellName(s.cell) + " が " + Num(s.digit) + " なら " + NetText(s.ifTrue, s.inner, form) + "、" +
               Num(s.digit) + " でないなら " + NetText(s.ifFalse, s.inner, form) + " となり、どちらの場合も " +
               Conclusion(s.conclusion);
    }
    std::string operator()(const r::NetCell& s) const {
        std::string text = CellName(s.cell) + " が";
        for (std::size_t i = 0; i < s.branches.size(); ++i)
            text += (i == 0 ? " " : "、") + Num(s.digits[i]) + " なら " + NetText(s.branches[i], s.inner, form);
        return text + " となり、どの場合も " + Conclusion(s.conclusion);
    }
    std::string operator()(const r::NetUnit& s) const {
        std::string text = UnitName(s.unit) + "の " + Num(s.digit) + " が";
        for (std::size_t i = 0; i < s.branches.size(); ++i)
            text += (i == 0 ? " " : "、") + CellName(s.cells[i]) + " なら " + NetText(s.branches[i], s.inner, form);
        return text + " となり、どの場合も " + Conclusion(s.conclusion);
    }
};

}  // namespace

std::string Say(const analysis::Step& step, Form form) { return std::visit(Sentences{form}, step.reason); }

std::string HintText(const analysis::Hint& h) {
    using analysis::Verdict;
    switch (h.verdict) {
        case Verdict::NoSolution: return "この問題には解がありません。";
        case Verdict::MultipleSolutions: return "この問題には解が複数あるので、論理だけでは解けません。";
        case Verdict::WrongDigit: return CellName(h.cell) + " の " + Num(h.digit) + " は正しくありません。";
        case Verdict::MissingCandidate:
            return CellName(h.cell) + " の候補から、必要な " + Num(h.digit) + " が消されています。";
        case Verdict::Solved: return "すべてのマスが正しく埋まっています。";
        case Verdict::Step:
            if (h.step) return TechniqueName(h.step->technique) + "：" + Say(*h.step, Form::Short);
            break;
        case Verdict::NoTechnique:
            return "このプログラムの解き方では次の一手が見つかりません。解から取った答え：" + CellName(h.cell) + "は " +
                   Num(h.digit) + " です。";
    }
    return {};
}

std::string TechniqueName(analysis::Technique t) {
    using analysis::Technique;
    switch (t) {
        case Technique::FullHouse: return "フルハウス";
        case Technique::NakedSingle: return "ネイキッドシングル";
        case Technique::HiddenSingle: return "ヒドゥンシングル";
        case Technique::LockedPointing: return "ポインティング";
        case Technique::LockedClaiming: return "クレーミング";
        case Technique::NakedPair: return "ネイキッドペア";
        case Technique::HiddenPair: return "ヒドゥンペア";
        case Technique::NakedTriple: return "ネイキッドトリプル";
        case Technique::HiddenTriple: return "ヒドゥントリプル";
        case Technique::NakedQuad: return "ネイキッドクアッド";
        case Technique::HiddenQuad: return "ヒドゥンクアッド";
        case Technique::XWing: return "Xウィング";
        case Technique::Swordfish: return "ソードフィッシュ";
        case Technique::Jellyfish: return "ジェリーフィッシュ";
        case Technique::XYWing: return "XYウィング";
        case Technique::XYZWing: return "XYZウィング";
        case Technique::WWing: return "Wウィング";
        case Technique::Skyscraper: return "スカイスクレイパー";
        case Technique::TwoStringKite: return "2ストリングカイト";
        case Technique::EmptyRectangle: return "エンプティレクタングル";
        case Technique::SimpleColoring: return "シンプルカラーリング";
        case Technique::MultiColoring: return "マルチカラーリング";
        case Technique::UniqueRectangle1: return "ユニークレクタングル タイプ1";
        case Technique::UniqueRectangle2: return "ユニークレクタングル タイプ2";
        case Technique::UniqueRectangle3: return "ユニークレクタングル タイプ3";
        case Technique::UniqueRectangle4: return "ユニークレクタングル タイプ4";
        case Technique::BugPlusOne: return "BUG+1";
        case Technique::UniqueRectangle5: return "ユニークレクタングル タイプ5";
        case Technique::UniqueRectangle6: return "ユニークレクタングル タイプ6";
        case Technique::HiddenRectangle: return "ヒドゥンレクタングル";
        case Technique::AvoidableRectangle1: return "アボイダブルレクタングル タイプ1";
        case Technique::AvoidableRectangle2: return "アボイダブルレクタングル タイプ2";
        case Technique::BugPlusN: return "BUG+n";
        case Technique::FinnedXWing: return "フィン付きXウィング";
        case Technique::FinnedSwordfish: return "フィン付きソードフィッシュ";
        case Technique::FinnedJellyfish: return "フィン付きジェリーフィッシュ";
        case Technique::XChain: return "Xチェーン";
        case Technique::XYChain: return "XYチェーン";
        case Technique::Aic: return "交互推論チェーン";
        case Technique::AlsXz: return "ALS-XZ";
        case Technique::Medusa3D: return "3Dメデューサ";
        case Technique::SueDeCoq: return "スー・デ・コック";
        case Technique::AlsXyWing: return "ALS-XY-Wing";
        case Technique::AlsXyChain: return "ALS-XY-Chain";
        case Technique::DeathBlossom: return "デスブロッサム";
        case Technique::GroupedNiceLoop: return "グループ化ナイスループ";
        case Technique::KrakenFish: return "クラーケンフィッシュ";
        case Technique::CellForcingChain: return "セル強制チェーン";
        case Technique::UnitForcingChain: return "ユニット強制チェーン";
        case Technique::ForcingChainContradiction: return "矛盾強制チェーン";
        case Technique::ForcingNet: return "強制ネット";
        case Technique::NestedForcingNet: return "入れ子の強制ネット";
    }
    return {};
}

std::string LevelName(int level) {
    static const char* const kNames[] = {"論理外", "入門", "初級", "中級", "上級", "難問", "超難問"};
    return kNames[level >= analysis::kLowestLevel && level <= analysis::kHighestLevel ? level : analysis::kBeyondLogic];
}

// The program's own names of cells and units, as its messages give them.
std::string CellName(int cell) { return masume::CellName(cell); }

std::string UnitName(int unit) { return masume::UnitName(unit); }

}  // namespace masume::words::japanese
