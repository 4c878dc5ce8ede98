// The board's geometry, in one place: the index of a cell, the units (groups
// of nine cells that hold each digit once) and each cell's peers.
//
// Columns and rows are numbered 1 to 9, column first, as everywhere in the
// program.  A cell's index is (col - 1) * 9 + (row - 1), 0 to 80; nothing
// else spells that formula out, nor the position of a cell in the usual
// 81-character line (row by row).
//
// Units, numbered 0 to 28:
//    0 ..  8   rows 1 to 9
//    9 .. 17   columns 1 to 9
//   18 .. 26   boxes 1 to 9, left to right, then top to bottom
//   27         the main diagonal, (1, 1) to (9, 9)            } X mode
//   28         the anti-diagonal, (1, 9) to (9, 1)            } only
// Basic mode uses the first 27, X mode all 29.  A cell's peers are the other
// cells of its units: 20 in Basic mode, up to 32 in X mode.
#pragma once

#include <array>
#include <cstdint>

namespace masume {

inline constexpr int kCellCount = 81;

constexpr int CellIndex(int col, int row) { return (col - 1) * 9 + (row - 1); }
constexpr int ColOf(int cell) { return cell / 9 + 1; }
constexpr int RowOf(int cell) { return cell % 9 + 1; }
// Box 1 to 9, left to right, then top to bottom.
constexpr int BoxOf(int cell) { return 3 * ((RowOf(cell) - 1) / 3) + (ColOf(cell) - 1) / 3 + 1; }
// The position of a cell in an 81-character line written row by row, the
// usual text form of a puzzle, and the cell at a position of such a line.
constexpr int LinePosition(int cell) { return (RowOf(cell) - 1) * 9 + (ColOf(cell) - 1); }
constexpr int CellAtLinePosition(int position) { return CellIndex(position % 9 + 1, position / 9 + 1); }
constexpr bool OnMainDiagonal(int cell) { return ColOf(cell) == RowOf(cell); }
constexpr bool OnAntiDiagonal(int cell) { return ColOf(cell) + RowOf(cell) == 10; }

enum class UnitKind : std::uint8_t { Row, Column, Box, Diagonal };

// Where each kind of unit starts in the numbering above, and the number of
// one row, column or box.
inline constexpr int kFirstRowUnit = 0;
inline constexpr int kFirstColumnUnit = 9;
inline constexpr int kFirstBoxUnit = 18;
inline constexpr int kFirstDiagonalUnit = 27;
constexpr int RowUnit(int row) { return kFirstRowUnit + row - 1; }
constexpr int ColumnUnit(int col) { return kFirstColumnUnit + col - 1; }
constexpr int BoxUnit(int box) { return kFirstBoxUnit + box - 1; }

inline constexpr int kBasicUnitCount = 27;
inline constexpr int kXUnitCount = 29;
constexpr int UnitCount(bool xMode) { return xMode ? kXUnitCount : kBasicUnitCount; }

struct Unit {
    UnitKind kind;
    int number;                // row, column or box 1 to 9; diagonal 1 (main) or 2 (anti)
    std::array<int, 9> cells;  // in reading order: left to right, top to bottom
};

namespace geometry_detail {

constexpr std::array<Unit, kXUnitCount> MakeUnits() {
    std::array<Unit, kXUnitCount> u{};
    for (int n = 1; n <= 9; ++n) {
        Unit row{UnitKind::Row, n, {}}, col{UnitKind::Column, n, {}}, box{UnitKind::Box, n, {}};
        for (int i = 0; i < 9; ++i) {
            row.cells[i] = CellIndex(i + 1, n);
            col.cells[i] = CellIndex(n, i + 1);
            box.cells[i] = CellIndex(3 * ((n - 1) % 3) + i % 3 + 1, 3 * ((n - 1) / 3) + i / 3 + 1);
        }
        u[RowUnit(n)] = row;
        u[ColumnUnit(n)] = col;
        u[BoxUnit(n)] = box;
    }
    Unit main{UnitKind::Diagonal, 1, {}}, anti{UnitKind::Diagonal, 2, {}};
    for (int i = 0; i < 9; ++i) {
        main.cells[i] = CellIndex(i + 1, i + 1);
        anti.cells[i] = CellIndex(9 - i, i + 1);
    }
    u[kFirstDiagonalUnit] = main;
    u[kFirstDiagonalUnit + 1] = anti;
    return u;
}

}  // namespace geometry_detail

inline constexpr std::array<Unit, kXUnitCount> kUnits = geometry_detail::MakeUnits();

// The units of one cell: its row, column and box, then the diagonals it lies
// on (X mode only).
struct CellUnits {
    std::array<int, 5> unit;
    int basic = 3;  // count in Basic mode
    int x = 3;      // count in X mode
    constexpr int count(bool xMode) const { return xMode ? x : basic; }
};

// The other cells of a cell's units, each once.  Basic peers come first, so
// the first 20 are the Basic peers and all `x` of them the X peers.
struct CellPeers {
    std::array<int, 32> cell;
    int basic = 0;
    int x = 0;
    constexpr int count(bool xMode) const { return xMode ? x : basic; }
};

namespace geometry_detail {

constexpr std::array<CellUnits, kCellCount> MakeCellUnits() {
    std::array<CellUnits, kCellCount> out{};
    for (int c = 0; c < kCellCount; ++c) {
        CellUnits cu{};
        cu.unit[0] = RowUnit(RowOf(c));
        cu.unit[1] = ColumnUnit(ColOf(c));
        cu.unit[2] = BoxUnit(BoxOf(c));
        cu.basic = 3;
        int n = 3;
        if (OnMainDiagonal(c)) cu.unit[n++] = kFirstDiagonalUnit;
        if (OnAntiDiagonal(c)) cu.unit[n++] = kFirstDiagonalUnit + 1;
        cu.x = n;
        out[c] = cu;
    }
    return out;
}

constexpr std::array<CellPeers, kCellCount> MakePeers(const std::array<CellUnits, kCellCount>& units) {
    std::array<CellPeers, kCellCount> out{};
    for (int c = 0; c < kCellCount; ++c) {
        CellPeers p{};
        std::array<bool, kCellCount> seen{};
        seen[c] = true;
        int n = 0;
        for (int k = 0; k < units[c].x; ++k) {
            if (k == units[c].basic) p.basic = n;
            for (int other : kUnits[units[c].unit[k]].cells)
                if (!seen[other]) {
                    seen[other] = true;
                    p.cell[n++] = other;
                }
        }
        if (units[c].x == units[c].basic) p.basic = n;
        p.x = n;
        out[c] = p;
    }
    return out;
}

}  // namespace geometry_detail

inline constexpr std::array<CellUnits, kCellCount> kCellUnits = geometry_detail::MakeCellUnits();
inline constexpr std::array<CellPeers, kCellCount> kPeers = geometry_detail::MakePeers(kCellUnits);

// True when two different cells share a unit in the given mode.
constexpr bool SeesEachOther(int a, int b, bool xMode) {
    if (a == b) return false;
    if (ColOf(a) == ColOf(b) || RowOf(a) == RowOf(b) || BoxOf(a) == BoxOf(b)) return true;
    if (!xMode) return false;
    return (OnMainDiagonal(a) && OnMainDiagonal(b)) || (OnAntiDiagonal(a) && OnAntiDiagonal(b));
}

static_assert(kPeers[0].basic == 20 && kPeers[0].x == 26);
static_assert(kPeers[CellIndex(5, 5)].x == 32);
static_assert(kPeers[CellIndex(2, 3)].x == 20);

}  // namespace masume
