// Every English sentence of the analysis, one function per kind of step,
// and the English names of techniques, levels, cells and units, as the
// sudoku world writes them (HoDoKu, Sudoku Explainer): "r3c5", "row 3",
// "box 4"; a fact "r3c5=2" or "r3c5≠2", a run of facts joined by "→", a
// chain's strong links "=" and weak links "-".
#include <algorithm>
#include <variant>

#include "analysis/rating.h"
#include "engine/geometry.h"
#include "words/languages.h"

namespace masume::words::english {
namespace {

namespace r = analysis::reason;
using Inner = std::vector<r::InnerNet>;

std::string Num(int n) { return std::to_string(n); }

// "a", "a and b", "a, b and c" (or "or").
std::string List(const std::vector<std::string>& items, const char* last = " and ") {
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) s += i + 1 == items.size() ? last : ", ";
        s += items[i];
    }
    return s;
}

std::vector<std::string> Names(const std::vector<int>& items, std::string (*name)(int)) {
    std::vector<std::string> out;
    for (int i : items) out.push_back(name(i));
    return out;
}

std::string Cells(const std::vector<int>& cells, const char* last = " and ") {
    return List(Names(cells, CellName), last);
}
// "row 5", "rows 5 and 8", "column 4 and box 6".
std::string Units(const std::vector<int>& units) {
    bool oneKind = units.size() > 1;
    for (int u : units) oneKind = oneKind && kUnits[u].kind == kUnits[units[0]].kind;
    if (!oneKind || kUnits[units[0]].kind == UnitKind::Diagonal) return List(Names(units, UnitName));
    std::vector<std::string> numbers;
    for (int u : units) numbers.push_back(Num(kUnits[u].number));
    const UnitKind kind = kUnits[units[0]].kind;
    return std::string(kind == UnitKind::Row      ? "rows "
                       : kind == UnitKind::Column ? "columns "
                                                  : "boxes ") +
           List(numbers);
}

// "two cells", in words up to nine.
std::string Count(std::size_t n, const char* noun) {
    static const char* const kWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    return (n < 10 ? std::string(kWords[n]) : Num(static_cast<int>(n))) + " " + noun + (n == 1 ? "" : "s");
}

std::vector<int> DigitsOf(r::DigitMask mask) {
    std::vector<int> out;
    for (int d = 1; d <= 9; ++d)
        if (mask & (1U << d)) out.push_back(d);
    return out;
}
std::string Digits(r::DigitMask mask, const char* last = " and ") { return List(Names(DigitsOf(mask), Num), last); }
// A cell's candidates after its name: "r3c5 (2, 4, 7)".
std::string Candidates(r::DigitMask mask) {
    std::string s;
    for (int d : DigitsOf(mask)) s += (s.empty() ? "" : ", ") + Num(d);
    return " (" + s + ")";
}

// --- Facts of chains and nets ----------------------------------------------

std::string FactName(int cell, int digit, bool on) { return CellName(cell) + (on ? "=" : "≠") + Num(digit); }

std::string ClashText(const r::Contradiction& c) {
    switch (c.kind) {
        case r::ClashKind::CannotPlace: return CellName(c.cell) + " cannot be " + Num(c.digit);
        case r::ClashKind::Denied: return "the " + Num(c.digit) + " in " + CellName(c.cell) + " is ruled out";
        case r::ClashKind::CellEmpty: return CellName(c.cell) + " has no candidate left";
        case r::ClashKind::UnitEmpty: return UnitName(c.unit) + " has no place left for " + Num(c.digit);
    }
    return {};
}

std::string InnerText(const Inner& inner, int index);

// How a fact was found, after its name: the technique, or for a nested
// fact the assumption that failed (and, in full, how).
std::string Annotation(const r::Fact& f, const Inner& inner, Form form) {
    if (f.inner >= 0) {
        const std::string assumed = FactName(f.cell, f.digit, true);
        if (!ShowsInnerNets(form)) return " (" + assumed + " leads to a contradiction)";
        return " (if " + assumed + ": " + InnerText(inner, f.inner) + ")";
    }
    if (f.technique) return " (" + TechniqueName(*f.technique) + ")";
    return {};
}

// " [from r4c5≠2, r4c6≠2]", in the short form at most three, then "etc.".
std::string ParentList(const r::Fact& f, Form form) {
    if (f.parents.empty()) return {};
    const ShownParents shown = ShownParentsOf(f, form);
    std::string s;
    for (const r::FactRef& p : shown.parents) s += (s.empty() ? "" : ", ") + FactName(p.cell, p.digit, p.on);
    if (shown.more) s += ", etc.";
    return " [from " + s + "]";
}

std::string Run(const std::vector<r::Fact>& facts, const Inner& inner, Form form) {
    std::string s;
    for (const r::Fact* f : ShownFacts(facts, form)) {
        if (!s.empty()) s += " → ";
        s += f ? FactName(f->cell, f->digit, f->on) + Annotation(*f, inner, form) + ParentList(*f, form) : "…";
    }
    return s;
}

std::string InnerText(const Inner& inner, int index) {
    const r::InnerNet& net = inner[index];
    return Run(net.facts, inner, Form::Full) + ", and then " + ClashText(net.contradiction);
}

std::string Conclusion(const r::Conclusion& k) {
    return CellName(k.cell) + (k.on ? " is " : " is not ") + Num(k.digit) + ".";
}

std::string ChainText(const r::ChainBranch& b) {
    const Inner none;
    std::string s;
    if (!b.other.empty()) s = Run(b.other, none, Form::Full) + "; ";
    s += Run(b.facts, none, Form::Full);
    if (b.contradiction) s += ", and then " + ClashText(*b.contradiction);
    return s;
}

std::string NetText(const r::NetBranch& b, const Inner& inner, Form form) {
    std::string s = Run(b.facts, inner, form);
    if (b.contradiction) s += ", and then " + ClashText(*b.contradiction);
    return s;
}

// "if 2, ...; if 4, ...; if 7, ..."
template <class Branch, class Say>
std::string Cases(const std::vector<std::string>& names, const std::vector<Branch>& branches, Say say) {
    std::string s;
    for (std::size_t i = 0; i < branches.size(); ++i) s += (i ? "; if " : "if ") + names[i] + ": " + say(branches[i]);
    return s;
}

// --- One function per kind of step ------------------------------------------

struct Sentences {
    Form form;

    std::string operator()(const r::FullHouse& s) const {
        return CellName(s.cell) + " is the only open cell in " + UnitName(s.unit) + ", so it is " + Num(s.digit) + ".";
    }
    std::string operator()(const r::NakedSingle& s) const {
        return Num(s.digit) + " is the only candidate left in " + CellName(s.cell) + ".";
    }
    std::string operator()(const r::HiddenSingle& s) const {
        return "In " + UnitName(s.unit) + ", " + Num(s.digit) + " can only go in " + CellName(s.cell) + ".";
    }
    std::string operator()(const r::LockedCandidates& s) const {
        return "In " + UnitName(s.from) + ", " + Num(s.digit) + " can only go in " + Cells(s.cells, " or ") +
               ", where it meets " + UnitName(s.to) + ", so " + Num(s.digit) +
               " can be removed from the other cells of " + UnitName(s.to) + ": " + Cells(s.targets) + ".";
    }
    std::string operator()(const r::NakedSubset& s) const {
        return "In " + UnitName(s.unit) + ", the " + Count(s.cells.size(), "cell") + " " + Cells(s.cells) +
               " hold only the candidates " + Digits(s.digits) + ", so " + Digits(s.digits) +
               " can be removed from the other cells of " + Units(s.clearedUnits) + ".";
    }
    std::string operator()(const r::HiddenSubset& s) const {
        return "In " + UnitName(s.unit) + ", " + Digits(s.digits) + " can only go in " + Cells(s.cells) +
               ", so the other candidates can be removed from these " + Count(s.cells.size(), "cell") + ".";
    }
    std::string operator()(const r::Fish& s) const {
        const std::string cover = Units(s.coverUnits);
        return "In " + Units(s.baseUnits) + ", " + Num(s.digit) + " can only go in " + cover + ", so " + Num(s.digit) +
               " can be removed from the other cells of " + cover + ": " + Cells(s.targets) + ".";
    }
    std::string operator()(const r::FinnedFish& s) const {
        const std::string cover = Units(s.coverUnits);
        return "In " + Units(s.baseUnits) + ", " + Num(s.digit) + " can only go in " + cover + " or in the " +
               (s.fins.size() == 1 ? "fin " : "fins ") + Cells(s.fins) + ", so " + Num(s.digit) +
               " can be removed from the cells of " + cover +
               (s.fins.size() == 1 ? " that see the fin: " : " that see every fin: ") + Cells(s.targets) + ".";
    }
    std::string operator()(const r::XYWing& s) const {
        return "Whichever of " + Digits(s.pivotDigits, " or ") + " the pivot " + CellName(s.pivot) + " holds, " +
               CellName(s.wingA) + " or " + CellName(s.wingB) + " is " + Num(s.digit) + ", so " + Num(s.digit) +
               " can be removed from the cells that see both: " + Cells(s.targets) + ".";
    }
    std::string operator()(const r::XYZWing& s) const {
        return "One of " + CellName(s.pivot) + Candidates(s.pivotDigits) + ", " + CellName(s.wingA) +
               Candidates(s.wingADigits) + " and " + CellName(s.wingB) + Candidates(s.wingBDigits) + " is " +
               Num(s.digit) + ", so " + Num(s.digit) +
               " can be removed from the cells that see all three: " + Cells(s.targets) + ".";
    }
    std::string operator()(const r::WWing& s) const {
        return CellName(s.cellA) + " and " + CellName(s.cellB) + " both hold only " + Digits(s.digits) + ", and " +
               Num(s.linkDigit) + " in " + UnitName(s.unit) + " is in " + CellName(s.linkA) + " or " +
               CellName(s.linkB) + ", so one of the two is " + Num(s.digit) + ", and " + Num(s.digit) +
               " can be removed from the cells that see both: " + Cells(s.targets) + ".";
    }
    static std::string TwoLinks(int unitA, int unitB, int digit, const std::string& why, int roofA, int roofB,
                                const std::vector<int>& targets) {
        return Num(digit) + " has only two places in each of " + Units({unitA, unitB}) + "; " + why + ", " +
               CellName(roofA) + " or " + CellName(roofB) + " is " + Num(digit) + ", so " + Num(digit) +
               " can be removed from the cells that see both: " + Cells(targets) + ".";
    }
    std::string operator()(const r::Skyscraper& s) const {
        const std::string why = "since " + CellName(s.baseA) + " and " + CellName(s.baseB) + " are in the same " +
                                (s.basesInAColumn ? "column" : "row");
        return TwoLinks(s.unitA, s.unitB, s.digit, why, s.roofA, s.roofB, s.targets);
    }
    std::string operator()(const r::TwoStringKite& s) const {
        const std::string why =
            "since " + CellName(s.boxCellA) + " and " + CellName(s.boxCellB) + " are in the same box";
        return TwoLinks(s.rowUnit, s.columnUnit, s.digit, why, s.roofA, s.roofB, s.targets);
    }
    std::string operator()(const r::EmptyRectangle& s) const {
        return "In box " + Num(s.box) + ", " + Num(s.digit) + " lies only in row " + Num(s.row) + " and column " +
               Num(s.column) + ", and " + Num(s.digit) + " in " + UnitName(s.linkUnit) + " is in " +
               CellName(s.linkEnd) + " or " + CellName(s.linkOther) + ", so either way " + CellName(s.target) +
               " is not " + Num(s.digit) + ".";
    }
    static std::string Coloured(int digit, const std::vector<int>& a, const std::vector<int>& b) {
        return "Colouring the strong links of " + Num(digit) + " in two colours (one colour " + Cells(a) +
               ", the other " + Cells(b) + "), ";
    }
    std::string operator()(const r::ColoringWrap& s) const {
        return Coloured(s.digit, s.colourA, s.colourB) + CellName(s.seeingA) + " and " + CellName(s.seeingB) +
               " of the same colour see each other, so " + Num(s.digit) +
               " can be removed from every cell of that colour: " + Cells(s.wrongColour == 0 ? s.colourA : s.colourB) +
               ".";
    }
    std::string operator()(const r::ColoringTrap& s) const {
        return Coloured(s.digit, s.colourA, s.colourB) + "one colour is " + Num(s.digit) + " everywhere, so " +
               Num(s.digit) + " can be removed from the cells that see both colours: " + Cells(s.targets) + ".";
    }
    static std::string TwoClusters(int digit, const std::vector<int>& a, const std::vector<int>& aOther,
                                   const std::vector<int>& b, const std::vector<int>& bOther) {
        return "Colouring two clusters of the strong links of " + Num(digit) + " each in two colours (a: " + Cells(a) +
               ", a': " + Cells(aOther) + "; b: " + Cells(b) + ", b': " + Cells(bOther) + "), ";
    }
    std::string operator()(const r::MultiColoringTrap& s) const {
        return TwoClusters(s.digit, s.a, s.aOther, s.b, s.bOther) + CellName(s.seeingA) + " of a and " +
               CellName(s.seeingB) + " of b see each other, so a and b are not both " + Num(s.digit) +
               " and a' or b' is; " + Num(s.digit) +
               " can be removed from the cells that see both a' and b': " + Cells(s.targets) + ".";
    }
    std::string operator()(const r::MultiColoringWrap& s) const {
        return TwoClusters(s.digit, s.a, s.aOther, s.b, s.bOther) + CellName(s.seeingA) + " of a sees " +
               CellName(s.seeingB) + " of b and " + CellName(s.otherA) + " of a sees " + CellName(s.seeingBOther) +
               " of b', so were a " + Num(s.digit) + ", neither b nor b' could be; " + Num(s.digit) +
               " can be removed from every cell of a: " + Cells(s.a) + ".";
    }
    static std::string Opening(const r::Rectangle& r) {
        return "The candidates " + Num(r.a) + " and " + Num(r.b) + " of " + Cells(r.cells) +
               " form a unique rectangle: ";
    }
    std::string operator()(const r::UniqueRectangle1& s) const {
        return Opening(s.rectangle) + "the other three cells hold only these two, so " + Num(s.rectangle.a) + " and " +
               Num(s.rectangle.b) + " can be removed from " + CellName(s.odd) + " (the puzzle has one solution).";
    }
    std::string operator()(const r::UniqueRectangle2& s) const {
        return Opening(s.rectangle) + "unless " + CellName(s.roofA) + " or " + CellName(s.roofB) + " is " +
               Num(s.extra) + ", the puzzle would have two solutions, so " + Num(s.extra) +
               " can be removed from the cells that see both: " + Cells(s.targets) + ".";
    }
    std::string operator()(const r::UniqueRectangle3& s) const {
        return Opening(s.rectangle) + "one of " + CellName(s.roofA) + " and " + CellName(s.roofB) + " is " +
               Digits(s.extra, " or ") + ", so together with " + Cells(s.subsetCells) + " in " + UnitName(s.unit) +
               " they hold " + Digits(s.subsetDigits) + ", which can be removed from the other cells of " +
               UnitName(s.unit) + ".";
    }
    std::string operator()(const r::UniqueRectangle4& s) const {
        return Opening(s.rectangle) + Num(s.keep) + " in " + UnitName(s.unit) + " can only go in " + CellName(s.roofA) +
               " or " + CellName(s.roofB) + ", so " + Num(s.drop) + " can be removed from those two cells.";
    }
    std::string operator()(const r::BugPlusOne& s) const {
        return CellName(s.cell) + " is the only cell with three candidates; without " + Num(s.digit) +
               ", every digit would have exactly two places in every unit and the puzzle would not have one "
               "solution, so " +
               CellName(s.cell) + " is " + Num(s.digit) + ".";
    }
    std::string operator()(const r::UniqueRectangle5& s) const {
        return Opening(s.rectangle) + "unless " + Cells(s.roofs, " or ") + " is " + Num(s.extra) +
               ", the puzzle would have two solutions, so " + Num(s.extra) +
               " can be removed from the cells that see all of them: " + Cells(s.targets) + ".";
    }
    std::string operator()(const r::UniqueRectangle6& s) const {
        const int other = s.digit == s.rectangle.a ? s.rectangle.b : s.rectangle.a;
        return Opening(s.rectangle) + Num(s.digit) + " lies in " + Units(s.units) + " only at its corners; were " +
               CellName(s.roofA) + " or " + CellName(s.roofB) + " " + Num(s.digit) +
               ", both would be, and the other two cells " + Num(other) + ", so " + Num(s.digit) +
               " can be removed from " + CellName(s.roofA) + " and " + CellName(s.roofB) +
               " (the puzzle has one solution).";
    }
    std::string operator()(const r::HiddenRectangle& s) const {
        return Opening(s.rectangle) + CellName(s.floor) + " holds only these two, and " + Num(s.link) + " lies in " +
               UnitName(s.row) + " and " + UnitName(s.column) + " only at its corners; were " + CellName(s.corner) +
               " " + Num(s.drop) + ", the puzzle would have two solutions, so " + Num(s.drop) +
               " can be removed from " + CellName(s.corner) + ".";
    }
    static std::string AvoidableOpening(const r::Rectangle& r, const std::vector<int>& filled) {
        return "The " + Num(r.a) + " and " + Num(r.b) + " of " + Cells(filled) +
               ", placed in the solve and not given, form an avoidable rectangle with the cells " + Cells(r.cells) +
               ": ";
    }
    std::string operator()(const r::AvoidableRectangle1& s) const {
        return AvoidableOpening(s.rectangle, s.filled) + "were " + CellName(s.open) + " " + Num(s.drop) +
               ", swapping the two digits would give a second solution, so " + Num(s.drop) + " can be removed from " +
               CellName(s.open) + ".";
    }
    std::string operator()(const r::AvoidableRectangle2& s) const {
        return AvoidableOpening(s.rectangle, s.filled) + "unless " + CellName(s.openA) + " or " + CellName(s.openB) +
               " is " + Num(s.extra) + ", swapping the two digits would give a second solution, so " + Num(s.extra) +
               " can be removed from the cells that see both: " + Cells(s.targets) + ".";
    }
    std::string operator()(const r::BugPlusN& s) const {
        std::vector<std::string> extras, gone;
        for (std::size_t i = 0; i < s.extraCells.size(); ++i)
            extras.push_back(Num(s.extraDigits[i]) + " in " + CellName(s.extraCells[i]));
        for (std::size_t i = 0; i < s.targetCells.size(); ++i)
            gone.push_back(Num(s.targetDigits[i]) + " from " + CellName(s.targetCells[i]));
        return "Without " + List(extras) +
               ", every open cell would have two candidates and every digit exactly two places in every unit, and "
               "the puzzle would not have one solution, so one of them is true; each of them rules out the "
               "candidates that can be removed: " +
               List(gone) + ".";
    }
    // "The chain r1c1(2)=r1c5(2)-r5c5(2)=r5c1(2) shows: ..."; a group node
    // is written with its cells in braces: "{r1c1,r1c2}(2)".
    // A chain's node: "r1c2(7)", or for a group or a set's places
    // "{r1c2,r1c3}(7)".
    static std::string NodeText(const std::vector<int>& cells, int digit, bool braced) {
        std::string text;
        if (braced) {
            // Appended piece by piece: GCC 12 warns (-Wrestrict), wrongly,
            // about a literal added to a short string here.
            text += '{';
            for (std::size_t k = 0; k < cells.size(); ++k) {
                if (k) text += ',';
                text += CellName(cells[k]);
            }
            text += '}';
        } else {
            text += CellName(cells[0]);
        }
        text += '(';
        text += Num(digit);
        text += ')';
        return text;
    }
    std::string operator()(const r::Chain& s) const {
        std::string chain;
        for (std::size_t i = 0; i < s.nodes.size(); ++i) {
            if (i > 0) chain += i % 2 == 1 ? "=" : "-";
            const r::ChainNode& n = s.nodes[i];
            chain += NodeText(n.cells, n.digit, n.cells.size() != 1);
        }
        return "In the chain " + chain + ", " + std::visit(*this, s.ends);
    }
    std::string operator()(const r::EndsShareADigit& e) const {
        return "one of the two ends is " + Num(e.digit) + ", so " + Num(e.digit) +
               " can be removed from the cells that see both ends: " + Cells(e.targets) + ".";
    }
    std::string operator()(const r::EndsInOneCell& e) const {
        return "one of the two ends is true, so " + CellName(e.cell) + " is " + Num(e.startDigit) + " or " +
               Num(e.endDigit) + ", and its other candidates " + Digits(e.others) + " can be removed.";
    }
    std::string operator()(const r::EndsSeeEachOther& e) const {
        std::vector<std::string> parts;
        if (e.fromStart) parts.push_back(CellName(e.startCell) + " loses " + Num(e.endDigit));
        if (e.fromEnd) parts.push_back(CellName(e.endCell) + " loses " + Num(e.startDigit));
        return "one of the two ends is true and they see each other, so " + List(parts) + ".";
    }
    static std::string AlsText(const r::Als& a) {
        return Cells(a.cells) + Candidates(a.digits) + " in " + UnitName(a.unit);
    }
    std::string operator()(const r::AlsXz& s) const {
        const bool doubly = (s.restricted & (s.restricted - 1)) != 0;
        const std::string why = doubly ? "the common digits " + Digits(s.restricted) +
                                             " can each be in only one of them, so both sets are locked and"
                                       : Digits(s.restricted) +
                                             " cannot be in both at once, so each other common digit is in one of "
                                             "them, and";
        std::vector<std::string> gone;
        for (const r::Candidate& c : s.removals) gone.push_back(Num(c.digit) + " from " + CellName(c.cell));
        return "Of the almost locked sets " + AlsText(s.a) + " and " + AlsText(s.b) + ", " + why +
               " the candidates that see them can be removed: " + List(gone) + ".";
    }
    // "2 in r1c1 and 5 in r3c4"
    static std::string CandidateList(const std::vector<r::Candidate>& list) {
        std::vector<std::string> names;
        for (const r::Candidate& c : list) names.push_back(Num(c.digit) + " in " + CellName(c.cell));
        return List(names);
    }
    static std::string MedusaColours(const r::MedusaColours& c) {
        return "Colouring the candidates in two colours along strong links (a digit's only two places in a unit, a "
               "cell's only two candidates) (colour A " +
               CandidateList(c.colourA) + ", colour B " + CandidateList(c.colourB) + "), ";
    }
    std::string operator()(const r::MedusaContradiction& s) const {
        const std::string wrong = s.falseColour == 0 ? "colour A" : "colour B";
        const std::string right = s.falseColour == 0 ? "colour B" : "colour A";
        std::string why;
        switch (s.clash) {
            case r::MedusaClash::TwoInCell:
                why = CandidateList({s.first, s.second}) + " of " + wrong + " are in one cell";
                break;
            case r::MedusaClash::TwiceInUnit:
                why = CandidateList({s.first, s.second}) + " of " + wrong + " are both in " + UnitName(s.unit);
                break;
            case r::MedusaClash::CellEmptied:
                why = "were " + wrong + " true, every candidate of " + CellName(s.cell) + " would be struck";
                break;
        }
        return MedusaColours(s.colours) + why + ", so " + wrong + " is false: its candidates can be removed and the " +
               "digits of " + right + " placed.";
    }
    std::string operator()(const r::MedusaTrap& s) const {
        return MedusaColours(s.colours) + "one colour is true everywhere, and either colour strikes " +
               CandidateList(s.removals) + ", so they can be removed.";
    }
    // "Where column 1 meets box 1, r1c1, r2c1 and r3c1 hold 1, 2, 6, 7, 8 and 9. With r4c1 and r5c1 (2, 7, 8) in
    // column 1 and r3c2 and r3c3 (1, 4, 6, 9) in box 1, these seven cells take seven digits once each, ..."
    std::string operator()(const r::SueDeCoq& s) const {
        const r::DigitMask locked = s.digits & ~(s.line.digits | s.box.digits);
        const std::size_t cells = s.cells.size() + s.line.cells.size() + s.box.cells.size();
        auto theDigits = [](r::DigitMask mask) {
            return ((mask & (mask - 1)) ? "the digits " : "the digit ") + Digits(mask);
        };
        std::vector<std::string> where = {theDigits(s.line.digits) + " can only go in " + UnitName(s.line.unit),
                                          theDigits(s.box.digits) + " only in " + UnitName(s.box.unit)};
        if (locked) where.push_back(theDigits(locked) + " only where they meet");
        std::vector<std::string> gone;
        for (const r::Candidate& c : s.removals) gone.push_back(Num(c.digit) + " from " + CellName(c.cell));
        return "Where " + UnitName(s.line.unit) + " meets " + UnitName(s.box.unit) + ", " + Cells(s.cells) + " hold " +
               Digits(s.digits) + ". With " + AlsText(s.line) + " and " + AlsText(s.box) + ", these " +
               Count(cells, "cell") + " take " + Count(cells, "digit") + " once each, " +
               Digits(s.digits | s.line.digits | s.box.digits) + ", since among them " + List(where) +
               ". The candidates that see all the places of one of them there can be removed: " + List(gone) + ".";
    }
    // "r1c7 and r9c7 (4, 6, 7) in column 7 -4- ...": the sets and the digits that link them.
    std::string operator()(const r::AlsChain& s) const {
        std::string chain;
        for (std::size_t i = 0; i < s.sets.size(); ++i) {
            if (i > 0) chain += " -" + Num(s.links[i - 1]) + "- ";
            chain += AlsText(s.sets[i]);
        }
        std::vector<std::string> gone;
        for (const r::Candidate& c : s.removals) gone.push_back(Num(c.digit) + " from " + CellName(c.cell));
        return "In the chain of almost locked sets " + chain +
               ", each linking digit cannot be in both sets it links, so one of the two end sets holds " +
               Num(s.digit) + ", and the candidates that see all of them can be removed: " + List(gone) + ".";
    }
    std::string operator()(const r::DeathBlossom& s) const {
        std::string petals;
        std::vector<std::string> digits;
        for (const r::DeathBlossomPetal& p : s.petals) {
            petals += (petals.empty() ? "" : "; ") + Num(p.digit) + ": " + AlsText(p.set);
            digits.push_back(Num(p.digit));
        }
        if (s.inStem) digits.push_back(Num(s.digit));
        std::sort(digits.begin(), digits.end());
        std::vector<std::string> gone;
        for (const r::Candidate& c : s.removals) gone.push_back(Num(c.digit) + " from " + CellName(c.cell));
        return "Whichever of " + List(digits, " or ") + " " + CellName(s.stem) +
               " holds, the almost locked set of that digit loses it and is locked (" + petals + "), so " +
               Num(s.digit) + " is in " + (s.inStem ? CellName(s.stem) + " or " : "") +
               "one of those sets, and the candidates that see all of them can be removed: " + List(gone) + ".";
    }
    // Written as a chain, with a set's node as "ALS1{r2c3,r2c5}(4)" and its
    // sets named after it; a loop ends with "-" and its start again.
    std::string operator()(const r::NiceLoop& s) const {
        std::string chain;
        auto node = [&](const r::LoopNode& n) {
            if (n.set >= 0) chain += "ALS" + std::to_string(n.set + 1);
            chain += NodeText(n.cells, n.digit, n.cells.size() != 1 || n.set >= 0);
        };
        for (std::size_t i = 0; i < s.nodes.size(); ++i) {
            if (i > 0) chain += i % 2 == 1 ? "=" : "-";
            node(s.nodes[i]);
        }
        if (s.loop) {
            chain += '-';
            node(s.nodes[0]);
        }
        std::vector<std::string> sets;
        for (std::size_t k = 0; k < s.sets.size(); ++k)
            sets.push_back("ALS" + std::to_string(k + 1) + " is the almost locked set " + AlsText(s.sets[k]));
        const std::string text = (s.loop ? "In the loop " : "In the chain ") + chain + " (" + List(sets) + "), ";
        if (!s.loop) return text + std::visit(*this, s.ends);
        std::vector<std::string> gone;
        for (const r::Candidate& c : s.removals) gone.push_back(Num(c.digit) + " from " + CellName(c.cell));
        return text +
               "the links alternate all the way round, so every link has exactly one true end, and what sees "
               "both ends of a link, or every place of a digit a set is left to hold, can be removed: " +
               List(gone) + ".";
    }
    // "In rows 2 and 7, 4 can only go in columns 3 and 8 or in the fin r2c5;
    // r4c3 loses 4 as the fish stands, and if the fin is 4, the chain
    // r2c5(4)-r2c3(4)=r4c1(4)-r4c3(4) shows it does too."
    std::string operator()(const r::KrakenFish& s) const {
        std::vector<std::string> chains;
        for (const std::vector<r::ChainNode>& nodes : s.chains) {
            std::string chain;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (i > 0) chain += i % 2 == 1 ? "-" : "=";
                chain += NodeText(nodes[i]);
            }
            chains.push_back(chain);
        }
        const std::string cover = Units(s.coverUnits);
        const bool one = s.fins.size() == 1;
        return "In " + Units(s.baseUnits) + ", " + Num(s.digit) + " can only go in " + cover + " or in the " +
               (one ? "fin " : "fins ") + Cells(s.fins) + ". If " + (one ? "the fin is not " : "no fin is ") +
               Num(s.digit) + ", " + CellName(s.target) + " of " + cover + " is not " + Num(s.digit) + "; if " +
               (one ? "it is" : "one is") + ", " + (one ? "the chain " : "the chains ") + List(chains) +
               (one ? " shows" : " show") + " the same, so " + Num(s.digit) + " can be removed from " +
               CellName(s.target) + ".";
    }
    static std::string NodeText(const r::ChainNode& n) {
        std::string text;
        if (n.cells.size() == 1) {
            text = CellName(n.cells[0]);
        } else {
            text += '{';
            for (std::size_t k = 0; k < n.cells.size(); ++k) {
                if (k) text += ',';
                text += CellName(n.cells[k]);
            }
            text += '}';
        }
        text += '(';
        text += Num(n.digit);
        text += ')';
        return text;
    }
    std::string operator()(const r::CellForcingChain& s) const {
        return CellName(s.cell) + " is " + List(Names(s.digits, Num), " or ") + ": " +
               Cases(Names(s.digits, Num), s.branches, ChainText) + ". Either way, " + Conclusion(s.conclusion);
    }
    std::string operator()(const r::UnitForcingChain& s) const {
        return Num(s.digit) + " in " + UnitName(s.unit) + " is in " + Cells(s.cells, " or ") + ": " +
               Cases(Names(s.cells, CellName), s.branches, ChainText) + ". Either way, " + Conclusion(s.conclusion);
    }
    std::string operator()(const r::ForcingChainContradiction& s) const {
        return "If " + CellName(s.cell) + " were " + Num(s.digit) + ": " + ChainText(s.branch) + ". So " +
               CellName(s.cell) + " is not " + Num(s.digit) + ".";
    }
    std::string operator()(const r::NetContradiction& s) const {
        const bool on = s.assumedTrue;
        return "If " + CellName(s.cell) + (on ? " were " : " were not ") + Num(s.digit) + ": " +
               NetText(s.branch, s.inner, form) + ". So " + CellName(s.cell) + (on ? " is not " : " is ") +
               Num(s.digit) + ".";
    }
    std::string operator()(const r::NetBothWays& s) const {
        return "If " + CellName(s.cell) + " is " + Num(s.digit) + ": " + NetText(s.ifTrue, s.inner, form) +
               "; if it is not: " + NetText(s.ifFalse, s.inner, form) + ". Either way, " + Conclusion(s.conclusion);
    }
    std::string operator()(const r::NetCell& s) const {
        auto say = [&](const r::NetBranch& b) { return NetText(b, s.inner, form); };
        return CellName(s.cell) + " is " + List(Names(s.digits, Num), " or ") + ": " +
               Cases(Names(s.digits, Num), s.branches, say) + ". In every case, " + Conclusion(s.conclusion);
    }
    std::string operator()(const r::NetUnit& s) const {
        auto say = [&](const r::NetBranch& b) { return NetText(b, s.inner, form); };
        return Num(s.digit) + " in " + UnitName(s.unit) + " is in " + Cells(s.cells, " or ") + ": " +
               Cases(Names(s.cells, CellName), s.branches, say) + ". In every case, " + Conclusion(s.conclusion);
    }
};

}  // namespace

std::string Say(const analysis::Step& step, Form form) { return std::visit(Sentences{form}, step.reason); }

std::string HintText(const analysis::Hint& h) {
    using analysis::Verdict;
    switch (h.verdict) {
        case Verdict::NoSolution: return "This puzzle has no solution.";
        case Verdict::MultipleSolutions:
            return "This puzzle has more than one solution, so logic alone cannot solve it.";
        case Verdict::WrongDigit: return CellName(h.cell) + ": the " + Num(h.digit) + " is not correct.";
        case Verdict::MissingCandidate:
            return CellName(h.cell) + ": the " + Num(h.digit) + " it needs has been struck from its candidates.";
        case Verdict::Solved: return "Every cell is filled in correctly.";
        case Verdict::Step:
            if (h.step) return TechniqueName(h.step->technique) + ": " + Say(*h.step, Form::Short);
            break;
        case Verdict::NoTechnique:
            return "The techniques of this program find no next step. Taken from the solution: " + CellName(h.cell) +
                   " is " + Num(h.digit) + ".";
    }
    return {};
}

std::string TechniqueName(analysis::Technique t) {
    using analysis::Technique;
    switch (t) {
        case Technique::FullHouse: return "Full House";
        case Technique::NakedSingle: return "Naked Single";
        case Technique::HiddenSingle: return "Hidden Single";
        case Technique::LockedPointing: return "Locked Candidates Type 1 (Pointing)";
        case Technique::LockedClaiming: return "Locked Candidates Type 2 (Claiming)";
        case Technique::NakedPair: return "Naked Pair";
        case Technique::HiddenPair: return "Hidden Pair";
        case Technique::NakedTriple: return "Naked Triple";
        case Technique::HiddenTriple: return "Hidden Triple";
        case Technique::NakedQuad: return "Naked Quad";
        case Technique::HiddenQuad: return "Hidden Quad";
        case Technique::XWing: return "X-Wing";
        case Technique::Swordfish: return "Swordfish";
        case Technique::Jellyfish: return "Jellyfish";
        case Technique::XYWing: return "XY-Wing";
        case Technique::XYZWing: return "XYZ-Wing";
        case Technique::WWing: return "W-Wing";
        case Technique::Skyscraper: return "Skyscraper";
        case Technique::TwoStringKite: return "2-String Kite";
        case Technique::EmptyRectangle: return "Empty Rectangle";
        case Technique::SimpleColoring: return "Simple Colors";
        case Technique::MultiColoring: return "Multi Colors";
        case Technique::UniqueRectangle1: return "Unique Rectangle Type 1";
        case Technique::UniqueRectangle2: return "Unique Rectangle Type 2";
        case Technique::UniqueRectangle3: return "Unique Rectangle Type 3";
        case Technique::UniqueRectangle4: return "Unique Rectangle Type 4";
        case Technique::BugPlusOne: return "BUG+1";
        case Technique::UniqueRectangle5: return "Unique Rectangle Type 5";
        case Technique::UniqueRectangle6: return "Unique Rectangle Type 6";
        case Technique::HiddenRectangle: return "Hidden Rectangle";
        case Technique::AvoidableRectangle1: return "Avoidable Rectangle Type 1";
        case Technique::AvoidableRectangle2: return "Avoidable Rectangle Type 2";
        case Technique::BugPlusN: return "BUG+n";
        case Technique::FinnedXWing: return "Finned X-Wing";
        case Technique::FinnedSwordfish: return "Finned Swordfish";
        case Technique::FinnedJellyfish: return "Finned Jellyfish";
        case Technique::XChain: return "X-Chain";
        case Technique::XYChain: return "XY-Chain";
        case Technique::Aic: return "AIC";
        case Technique::AlsXz: return "ALS-XZ";
        case Technique::Medusa3D: return "3D Medusa";
        case Technique::SueDeCoq: return "Sue de Coq";
        case Technique::AlsXyWing: return "ALS-XY-Wing";
        case Technique::AlsXyChain: return "ALS-XY-Chain";
        case Technique::DeathBlossom: return "Death Blossom";
        case Technique::GroupedNiceLoop: return "Grouped Nice Loop";
        case Technique::KrakenFish: return "Kraken Fish";
        case Technique::CellForcingChain: return "Cell Forcing Chains";
        case Technique::UnitForcingChain: return "Unit Forcing Chains";
        case Technique::ForcingChainContradiction: return "Forcing Chain Contradiction";
        case Technique::ForcingNet: return "Forcing Net";
        case Technique::NestedForcingNet: return "Nested Forcing Net";
    }
    return {};
}

std::string LevelName(int level) {
    static const char* const kNames[] = {"Beyond logic", "Simple", "Easy", "Medium", "Hard", "Expert", "Extreme"};
    return kNames[level >= analysis::kLowestLevel && level <= analysis::kHighestLevel ? level : analysis::kBeyondLogic];
}

std::string CellName(int cell) { return "r" + Num(RowOf(cell)) + "c" + Num(ColOf(cell)); }

std::string UnitName(int unit) {
    const Unit& u = kUnits[unit];
    switch (u.kind) {
        case UnitKind::Row: return "row " + Num(u.number);
        case UnitKind::Column: return "column " + Num(u.number);
        case UnitKind::Box: return "box " + Num(u.number);
        case UnitKind::Diagonal: break;
    }
    return u.number == 1 ? "the main diagonal" : "the anti-diagonal";
}

}  // namespace masume::words::english
