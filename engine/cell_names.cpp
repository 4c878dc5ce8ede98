/*
 * Builds the Japanese names of cells and units from their indexes, taking a unit's kind and number
 * from the kUnits table.
 */
#include "engine/cell_names.h"

#include "engine/geometry.h"

namespace masume {

std::string CellName(int cell) { return std::to_string(RowOf(cell)) + "行" + std::to_string(ColOf(cell)) + "列"; }

std::string UnitName(int unit) {
    const Unit& u = kUnits[unit];
    switch (u.kind) {
        case UnitKind::Row: return std::to_string(u.number) + "行";
        case UnitKind::Column: return std::to_string(u.number) + "列";
        case UnitKind::Box: return "ブロック" + std::to_string(u.number);
        case UnitKind::Diagonal: break;
    }
    // Only diagonals get here; number 1 runs from (1, 1) to (9, 9).
    return u.number == 1 ? "右下がりの対角線" : "右上がりの対角線";
}

}  // namespace masume
