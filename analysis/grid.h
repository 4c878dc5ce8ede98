// The position the techniques read: digits, candidate masks of the open
// cells, and for every digit the set of open cells that still hold it.
// Built once per NextStep call from a normalised Position.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/analysis.h"
#include "analysis/cellset.h"

namespace masume::analysis {

struct Grid {
    bool x = false;
    Digits digit{};
    std::array<unsigned, 81> cand{};  // 0 for filled cells
    std::array<CellSet, 10> where{};  // where[d]: open cells with candidate d
    CellSet open;
    // rowPos[d][r]: bit i set when column i + 1 of row r + 1 holds d; colPos
    // the same for the rows of a column.
    std::array<std::array<std::uint16_t, 9>, 10> rowPos{}, colPos{};
    // placed[u]: the digits already placed in unit u.
    std::array<std::uint16_t, kXUnitCount> placed{};
    // Filled cells that the solve filled, not givens (Position::solved).
    CellSet solved;

    explicit Grid(const Position& p) : x(p.xMode), digit(p.digits) {
        for (int c = 0; c < kCellCount; ++c) {
            if (digit[c] != 0) {
                if (p.solved.test(c)) solved.set(c);
                const CellUnits& units = kCellUnits[c];
                for (int k = 0; k < units.count(x); ++k)
                    placed[units.unit[k]] = static_cast<std::uint16_t>(placed[units.unit[k]] | DigitBit(digit[c]));
                continue;
            }
            cand[c] = p.candidates[c] & kAllCandidates;
            open.set(c);
            for (int d = 1; d <= 9; ++d)
                if (cand[c] & DigitBit(d)) {
                    where[d].set(c);
                    rowPos[d][RowOf(c) - 1] =
                        static_cast<std::uint16_t>(rowPos[d][RowOf(c) - 1] | (1U << (ColOf(c) - 1)));
                    colPos[d][ColOf(c) - 1] =
                        static_cast<std::uint16_t>(colPos[d][ColOf(c) - 1] | (1U << (RowOf(c) - 1)));
                }
        }
    }

    int unitCount() const { return UnitCount(x); }
    bool sees(int a, int b) const { return SeesEachOther(a, b, x); }
    const CellSet& peers(int c) const { return PeerSet(c, x); }
    CellSet seenByAll(const CellSet& s) const { return SeenByAll(s, x); }
    // The open cells of unit u holding d.
    CellSet inUnit(int u, int d) const { return where[d] & kUnitSets[u]; }
    // Digits already placed in unit u.
    unsigned placedIn(int u) const { return placed[u]; }
};

}  // namespace masume::analysis
