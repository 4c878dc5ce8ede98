/*
 * Turns the engine's board and history slots into the plain per-cell arrays the analysis works on,
 * reading the engine only.
 */
#include "analysis/engine_position.h"

namespace masume::analysis {

Position PositionOnShow(const Engine& engine) {
    Position p;
    p.xMode = engine.XMode();
    const int step = engine.CurStep();
    for (int cell = 0; cell < kCellCount; ++cell) {
        p.digits[cell] = static_cast<std::uint8_t>(engine.board().digit(cell));
        // The digit is read first because only an open cell takes its list; a filled one keeps the
        // default candidates.
        if (p.digits[cell] == 0) p.candidates[cell] = engine.history().slot(step, cell).list();
    }
    return Normalised(p);
}

Digits Givens(const Engine& engine) {
    Digits givens{};
    bool confirmed = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const CellText& t = engine.history().slot(0, cell);
        confirmed = confirmed || !t.text().empty();
        givens[cell] = static_cast<std::uint8_t>(CodeDigit(t.code()));
    }
    // One non-empty text anywhere in step 0 settles it for the whole grid, so the two sources are
    // never mixed.
    if (confirmed) return givens;
    for (int cell = 0; cell < kCellCount; ++cell) givens[cell] = static_cast<std::uint8_t>(engine.board().digit(cell));
    return givens;
}

}  // namespace masume::analysis
