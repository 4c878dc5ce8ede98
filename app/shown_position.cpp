/*
 * Turns the engine's state into plain values for analysis and copying, without changing the
 * engine. Digits come from the board, candidate lists from the history slot of the current step,
 * and the givens from step 0. PositionOnShow joins digits and candidates, and InputOnShow adds the
 * step number and givens.
 */
#include "app/shown_position.h"

namespace masume {

Digits DigitsOnShow(const Engine& engine) {
    Digits digits{};
    for (int cell = 0; cell < kCellCount; ++cell) digits[cell] = static_cast<std::uint8_t>(engine.board().digit(cell));
    return digits;
}

Candidates CandidatesOnShow(const Engine& engine) {
    Candidates candidates{};
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (engine.board().digit(cell) != 0) continue;
        const CandidateSet list = engine.history().slot(engine.CurStep(), cell).list();
        // An empty list means that none was stored. If the digits seen from the cell are 1 to 7,
        // elimination leaves 8 and 9.
        candidates[cell] =
            list != 0
                ? list
                : static_cast<CandidateSet>(kAllCandidates & ~engine.board().DigitsSeenFrom(cell, engine.XMode()));
    }
    return candidates;
}

analysis::Position PositionOnShow(const Engine& engine) {
    analysis::Position p;
    p.xMode = engine.XMode();
    p.digits = DigitsOnShow(engine);
    p.candidates = CandidatesOnShow(engine);
    return analysis::Normalised(p);
}

Digits Givens(const Engine& engine) {
    Digits givens{};
    bool confirmed = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const CellText& t = engine.history().slot(0, cell);
        // One non-empty text in step 0 is enough to count the puzzle as confirmed.
        confirmed = confirmed || !t.text().empty();
        givens[cell] = static_cast<std::uint8_t>(CodeDigit(t.code()));
    }
    return confirmed ? givens : DigitsOnShow(engine);
}

AnalysisInput InputOnShow(const Engine& engine) {
    return AnalysisInput{engine.CurStep(), Givens(engine), PositionOnShow(engine)};
}

}  // namespace masume
