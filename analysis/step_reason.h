// Why a step holds, as data: one struct per kind of sentence that explains
// a step, held in one variant.  The analysis fills them in and never puts
// them into words; the words library (words/) says each in every language,
// so that the hint window, a solution path and the command line all read
// the same facts.
//
// Cells and units are numbered as everywhere in the program
// (engine/geometry.h); a digit set is a mask with bit d for digit d.  Lists
// of cells are in the order the sentence names them (reading order where
// the finder has no order of its own).
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace masume::analysis {

enum class Technique : std::uint8_t;

namespace reason {

using DigitMask = unsigned;

// --- Singles ---------------------------------------------------------------

struct FullHouse {
    int unit = 0;  // the unit with one open cell
    int cell = 0;
    int digit = 0;
};

struct NakedSingle {
    int cell = 0;
    int digit = 0;
};

struct HiddenSingle {
    int unit = 0;
    int cell = 0;
    int digit = 0;
};

// --- Intersections and subsets ---------------------------------------------

// Pointing (`from` is a box) and claiming (`from` is a line): the digit of
// `from` lies only where it meets `to`, so `to`'s other cells lose it.
struct LockedCandidates {
    int from = 0, to = 0;
    int digit = 0;
    std::vector<int> cells;    // where the digit lies in `from`
    std::vector<int> targets;  // the other cells of `to` that lose it
};

struct NakedSubset {
    int unit = 0;
    std::vector<int> cells;
    DigitMask digits = 0;
    std::vector<int> clearedUnits;  // every unit that holds all the cells
};

struct HiddenSubset {
    int unit = 0;
    DigitMask digits = 0;
    std::vector<int> cells;
};

// --- Fish, wings, single-digit patterns ------------------------------------

struct Fish {
    int digit = 0;
    std::vector<int> baseUnits, coverUnits;
    std::vector<int> targets;
};

struct FinnedFish {
    int digit = 0;
    std::vector<int> baseUnits, coverUnits;
    std::vector<int> fins;
    std::vector<int> targets;  // in a cover line and seeing every fin
};

struct XYWing {
    int pivot = 0;
    DigitMask pivotDigits = 0;
    int wingA = 0, wingB = 0;
    int digit = 0;  // what one of the wings holds
    std::vector<int> targets;
};

struct XYZWing {
    int pivot = 0;
    DigitMask pivotDigits = 0;
    int wingA = 0;
    DigitMask wingADigits = 0;
    int wingB = 0;
    DigitMask wingBDigits = 0;
    int digit = 0;
    std::vector<int> targets;
};

// Two cells of the same pair, whose one digit (`linkDigit`) lies only at
// `linkA` (seeing cellA) and `linkB` (seeing cellB) in `unit`.
struct WWing {
    int cellA = 0, cellB = 0;
    DigitMask digits = 0;
    int unit = 0;
    int linkDigit = 0;
    int linkA = 0, linkB = 0;
    int digit = 0;  // the other digit of the pair, which one of the cells holds
    std::vector<int> targets;
};

// Two strong links of a digit in parallel lines whose bases share a line
// across them: one of the roofs holds the digit.
struct Skyscraper {
    int unitA = 0, unitB = 0;
    int digit = 0;
    int baseA = 0, baseB = 0;
    bool basesInAColumn = false;  // else in a row
    int roofA = 0, roofB = 0;
    std::vector<int> targets;
};

// A strong link in a row and one in a column whose ends meet in a box.
struct TwoStringKite {
    int rowUnit = 0, columnUnit = 0;
    int digit = 0;
    int boxCellA = 0, boxCellB = 0;  // the ends in one box
    int roofA = 0, roofB = 0;        // the far ends
    std::vector<int> targets;
};

// The digit lies in the box only in `row` and `column`; a strong link in
// `linkUnit` from `linkEnd` (on one arm's line) to `linkOther`.
struct EmptyRectangle {
    int box = 0;  // 1 to 9
    int digit = 0;
    int row = 0, column = 0;  // 1 to 9
    int linkUnit = 0;
    int linkEnd = 0, linkOther = 0;
    int target = 0;
};

// Simple colouring: the digit's strong links coloured in two colours.
// A wrap: two cells of one colour (`wrongColour`, 0 for A) see each other,
// so every cell of that colour loses the digit.
struct ColoringWrap {
    int digit = 0;
    std::vector<int> colourA, colourB;
    int seeingA = 0, seeingB = 0;
    int wrongColour = 0;
};

// A trap: cells that see both colours lose the digit.
struct ColoringTrap {
    int digit = 0;
    std::vector<int> colourA, colourB;
    std::vector<int> targets;
};

// Multi-colouring: two clusters of the digit's strong links, one coloured
// a / aOther, the other b / bOther.  A cell of a sees a cell of b
// (seeingA, seeingB), so a and b are not both true: aOther or bOther is.
// Type 1: the targets see both aOther and bOther and lose the digit.
struct MultiColoringTrap {
    int digit = 0;
    std::vector<int> a, aOther, b, bOther;
    int seeingA = 0, seeingB = 0;
    std::vector<int> targets;
};

// Type 2: a sees both b (seeingA sees seeingB) and bOther (otherA, a cell
// of a too, sees seeingBOther), so were a true neither colour of the other
// cluster could be: every cell of a loses the digit.
struct MultiColoringWrap {
    int digit = 0;
    std::vector<int> a, aOther, b, bOther;
    int seeingA = 0, seeingB = 0;
    int otherA = 0, seeingBOther = 0;
};

// --- Uniqueness ------------------------------------------------------------

// Every unique rectangle: its four cells in reading order and its two digits.
struct Rectangle {
    std::vector<int> cells;
    int a = 0, b = 0;
};

struct UniqueRectangle1 {
    Rectangle rectangle;
    int odd = 0;  // the one corner with more candidates, which loses both
};

struct UniqueRectangle2 {
    Rectangle rectangle;
    int roofA = 0, roofB = 0;
    int extra = 0;  // the one more digit both roofs hold
    std::vector<int> targets;
};

struct UniqueRectangle3 {
    Rectangle rectangle;
    int roofA = 0, roofB = 0;
    DigitMask extra = 0;  // the roofs' digits besides a and b
    int unit = 0;
    std::vector<int> subsetCells;  // the cells that with the roofs form a naked subset
    DigitMask subsetDigits = 0;
};

struct UniqueRectangle4 {
    Rectangle rectangle;
    int unit = 0;
    int keep = 0;  // the digit that lies only on the roofs in the unit
    int roofA = 0, roofB = 0;
    int drop = 0;
};

struct BugPlusOne {
    int cell = 0;  // the one cell with three candidates
    int digit = 0;
};

// The extra digit lies in the roofs (two diagonal corners, or three), the
// other corners holding a and b only: one roof holds it.
struct UniqueRectangle5 {
    Rectangle rectangle;
    int extra = 0;
    std::vector<int> roofs;  // reading order
    std::vector<int> targets;
};

// Two diagonal corners hold a and b only, and `digit` (a or b) lies in the
// two rows (`inRows`) or the two columns only at the corners: the other two
// corners lose it.
struct UniqueRectangle6 {
    Rectangle rectangle;
    int digit = 0;
    bool inRows = true;
    std::vector<int> units;  // the two rows or columns
    int roofA = 0, roofB = 0;
};

// `floor` holds a and b only; `link` lies in `row` and `column` of the
// opposite corner `corner` only at the rectangle: `corner` loses `drop`.
struct HiddenRectangle {
    Rectangle rectangle;
    int floor = 0, corner = 0;
    int link = 0, drop = 0;
    int row = 0, column = 0;  // unit numbers
};

// An avoidable rectangle: the solve filled `filled` (none of them given)
// with a and b crosswise; `open` lacks its last one.
struct AvoidableRectangle1 {
    Rectangle rectangle;
    std::vector<int> filled;
    int open = 0;
    int drop = 0;
};

// Two corners filled by the solve; each of the other two holds the digit
// that would close the pattern and `extra`, so one of them is `extra`.
struct AvoidableRectangle2 {
    Rectangle rectangle;
    std::vector<int> filled;
    int openA = 0, openB = 0;
    int extra = 0;
    std::vector<int> targets;
};

// BUG+n: without the `extras`, every open cell would hold two candidates
// and every digit would have two places in every unit, so one of them is
// true; each removed candidate is struck by every one of them.
struct BugPlusN {
    std::vector<int> extraCells;   // the candidates, cell by cell in reading order
    std::vector<int> extraDigits;  // ... and their digits
    std::vector<int> targetCells;  // what it removes, likewise
    std::vector<int> targetDigits;
};

// --- Chains and ALS ----------------------------------------------------------

// A node of a chain: a candidate, or a group (a digit in several cells).
struct ChainNode {
    std::vector<int> cells;  // reading order
    int digit = 0;
};

// What follows from "one end of the chain is true".
// Both ends are the same digit: cells that see both lose it.
struct EndsShareADigit {
    int digit = 0;
    std::vector<int> targets;
};
// Both ends are in one cell: its other candidates go.
struct EndsInOneCell {
    int cell = 0;
    int startDigit = 0, endDigit = 0;
    DigitMask others = 0;
};
// The ends see each other: each loses the other's digit where it has it.
struct EndsSeeEachOther {
    int startCell = 0, startDigit = 0;
    int endCell = 0, endDigit = 0;
    bool fromStart = false;  // the start cell loses the end's digit
    bool fromEnd = false;    // the end cell loses the start's digit
};

// X-Chain, XY-Chain, AIC: links alternate strong and weak, the first strong.
struct Chain {
    std::vector<ChainNode> nodes;
    std::variant<EndsShareADigit, EndsInOneCell, EndsSeeEachOther> ends;
};

struct Als {
    int unit = 0;
    std::vector<int> cells;  // reading order
    DigitMask digits = 0;
};

struct Candidate {
    int cell = 0;
    int digit = 0;
};

struct AlsXz {
    Als a, b;
    DigitMask restricted = 0;  // the restricted common digits; two or more: doubly linked
    std::vector<Candidate> removals;
};

// --- 3D Medusa ---------------------------------------------------------------

// The candidates coloured in two colours across digits, through the strong
// links of a digit in a unit and the two candidates of a bivalue cell; one
// colour is true everywhere.  Each list in reading order, then by digit.
struct MedusaColours {
    std::vector<Candidate> colourA, colourB;
};

enum class MedusaClash : std::uint8_t {
    TwoInCell,    // two candidates of the colour in one cell: first and second
    TwiceInUnit,  // the colour's digit twice in `unit`: first and second
    CellEmptied,  // the colour would strike every candidate of `cell`
};

// One colour (`falseColour`, 0 for A) cannot be true: its candidates go and
// the other colour's digits are placed.
struct MedusaContradiction {
    MedusaColours colours;
    int falseColour = 0;
    MedusaClash clash = MedusaClash::TwoInCell;
    Candidate first, second;  // TwoInCell, TwiceInUnit
    int unit = -1;            // TwiceInUnit
    int cell = -1;            // CellEmptied
};

// Uncoloured candidates that one colour strikes and the other colour strikes
// too (seen in their digit, or sharing a cell with a candidate of it) go.
struct MedusaTrap {
    MedusaColours colours;
    std::vector<Candidate> removals;
};

// --- Sue de Coq ----------------------------------------------------------------

// Sue de Coq: the meeting's `cells` of line.unit and box.unit hold `digits`;
// `line` lies in the line outside the box, `box` in the box outside the
// line, their digits apart, and all the cells together hold as many digits
// as they are cells, each once.  A digit of `digits` in neither set is
// locked in the meeting.
struct SueDeCoq {
    std::vector<int> cells;  // reading order
    DigitMask digits = 0;
    Als line, box;
    std::vector<Candidate> removals;
};

// --- ALS chains and Death Blossom ------------------------------------------------

// ALS-XY-Wing and ALS-XY-Chain: sets[i] and sets[i + 1] have the
// restricted common digit links[i]; one of the end sets holds `digit`.
struct AlsChain {
    std::vector<Als> sets;
    std::vector<int> links;
    int digit = 0;
    std::vector<Candidate> removals;
};

// Death Blossom: whichever candidate the stem holds, the petal of that
// digit is locked and holds `digit`; when the stem has `digit` itself,
// that case puts it in the stem.
struct DeathBlossomPetal {
    int digit = 0;  // the stem's candidate whose places in the set all see the stem
    Als set;
};
struct DeathBlossom {
    int stem = 0;
    std::vector<DeathBlossomPetal> petals;  // by the stem's digits, ascending
    int digit = 0;
    bool inStem = false;  // the stem has `digit` and has no petal for it
    std::vector<Candidate> removals;
};

// A node of a grouped nice loop: a candidate, a group, or an almost locked
// set's places of a digit (set: its place in the reason's sets, else -1).
struct LoopNode {
    std::vector<int> cells;  // reading order
    int digit = 0;
    int set = -1;
};

// Grouped Nice Loop: links alternate strong and weak, the first strong.  A
// loop (the last node links weakly back to the first) removes what each of
// its links does; a chain that is no loop concludes from its ends.
struct NiceLoop {
    std::vector<LoopNode> nodes;
    std::vector<Als> sets;
    bool loop = false;
    std::variant<EndsShareADigit, EndsInOneCell, EndsSeeEachOther> ends;  // when not a loop
    std::vector<Candidate> removals;                                      // when a loop
};

// A finned fish whose fins need not see the target: from each fin, taken
// as true, a chain leads to the target being false (chains[i] from fins[i]:
// the fin, then nodes joined by weak, strong, ... links, the target last,
// joined by a weak link).  Either a fin holds the digit or the fish stands,
// so the target loses it either way.
struct KrakenFish {
    int digit = 0;
    std::vector<int> baseUnits, coverUnits;
    std::vector<int> fins;  // reading order
    int target = 0;
    std::vector<std::vector<ChainNode>> chains;
};

// --- Forcing chains and nets -------------------------------------------------

enum class ClashKind : std::uint8_t {
    CannotPlace,  // the cell cannot take the digit
    Denied,       // the digit the cell holds is struck
    CellEmpty,    // the cell has no candidate left
    UnitEmpty,    // the unit has no place left for the digit
};

struct Contradiction {
    ClashKind kind = ClashKind::CannotPlace;
    int cell = -1;
    int digit = 0;
    int unit = -1;
};

struct FactRef {
    int cell = 0;
    int digit = 0;
    bool on = false;
};

// One fact of a branch: the cell holds the digit (on) or lacks it.
struct Fact {
    int cell = 0;
    int digit = 0;
    bool on = false;
    std::optional<Technique> technique;  // the technique that gave it, when not a single
    // Found by nesting: the cell lacks the digit because assuming it led to
    // a contradiction, whose inner net is the owning step's inner[inner].
    int inner = -1;
    // In a net, the facts it follows from, when there are several.
    std::vector<FactRef> parents;
};

// The facts that a branch of a forcing chain reads as one chain, each
// following from the one before, to the common fact or to a contradiction
// (reached by one chain, or by two that meet: `other` then comes first).
struct ChainBranch {
    std::vector<Fact> other;
    std::vector<Fact> facts;
    std::optional<Contradiction> contradiction;
};

// What every branch agrees on.
struct Conclusion {
    int cell = 0;
    int digit = 0;
    bool on = false;  // the cell holds the digit (else: it does not)
};

struct CellForcingChain {
    int cell = 0;
    std::vector<int> digits;  // one branch each, in order
    std::vector<ChainBranch> branches;
    Conclusion conclusion;
};

struct UnitForcingChain {
    int unit = 0;
    int digit = 0;
    std::vector<int> cells;  // one branch each, in order
    std::vector<ChainBranch> branches;
    Conclusion conclusion;
};

// Assuming the digit in the cell leads to a contradiction.
struct ForcingChainContradiction {
    int cell = 0;
    int digit = 0;
    ChainBranch branch;
};

// A net's branch: every fact the end rests on, in the order found, and the
// contradiction it reaches, if that is its end.
struct NetBranch {
    std::vector<Fact> facts;
    std::optional<Contradiction> contradiction;
};

// A nested fact's inner net: assuming the digit led to the contradiction.
struct InnerNet {
    std::vector<Fact> facts;
    Contradiction contradiction;
};

// A forcing net (nested or not).  Assuming the digit in the cell true
// (assumedTrue) or false leads to a contradiction.
struct NetContradiction {
    int cell = 0;
    int digit = 0;
    bool assumedTrue = true;
    NetBranch branch;
    std::vector<InnerNet> inner;
};

// The candidate true and false lead to the same fact.
struct NetBothWays {
    int cell = 0;
    int digit = 0;
    NetBranch ifTrue, ifFalse;
    Conclusion conclusion;
    std::vector<InnerNet> inner;
};

// Every candidate of the cell leads to the same fact.
struct NetCell {
    int cell = 0;
    std::vector<int> digits;
    std::vector<NetBranch> branches;
    Conclusion conclusion;
    std::vector<InnerNet> inner;
};

// Every place of the digit in the unit leads to the same fact.
struct NetUnit {
    int unit = 0;
    int digit = 0;
    std::vector<int> cells;
    std::vector<NetBranch> branches;
    Conclusion conclusion;
    std::vector<InnerNet> inner;
};

}  // namespace reason

using StepReason =
    std::variant<reason::FullHouse, reason::NakedSingle, reason::HiddenSingle, reason::LockedCandidates,
                 reason::NakedSubset, reason::HiddenSubset, reason::Fish, reason::FinnedFish, reason::XYWing,
                 reason::XYZWing, reason::WWing, reason::Skyscraper, reason::TwoStringKite, reason::EmptyRectangle,
                 reason::ColoringWrap, reason::ColoringTrap, reason::UniqueRectangle1, reason::UniqueRectangle2,
                 reason::UniqueRectangle3, reason::UniqueRectangle4, reason::BugPlusOne, reason::Chain, reason::AlsXz,
                 reason::SueDeCoq,  // sue_de_coq.cpp
                 reason::CellForcingChain, reason::UnitForcingChain, reason::ForcingChainContradiction,
                 reason::NetContradiction, reason::NetBothWays, reason::NetCell, reason::NetUnit,
                 reason::MultiColoringTrap, reason::MultiColoringWrap, reason::MedusaContradiction, reason::MedusaTrap,
                 reason::UniqueRectangle5, reason::UniqueRectangle6, reason::HiddenRectangle,
                 reason::AvoidableRectangle1, reason::AvoidableRectangle2, reason::BugPlusN, reason::AlsChain,
                 reason::DeathBlossom, reason::NiceLoop, reason::KrakenFish>;

}  // namespace masume::analysis
