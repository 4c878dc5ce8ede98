// A Screen that draws nothing, sets no control and answers every message at
// once: for running the engine without a window (benchmarks, batch use).
#pragma once

#include "engine/screen.h"

namespace masume {

class NullScreen : public Screen {
public:
    void DrawBoard() override {}
    void DrawFrame(int, int) override {}
    void DrawDigit(int, int, int, DigitKind) override {}
    void DrawCands(int, int, std::string_view, CandKind) override {}
    void Enable(Command, bool) override {}
    void SetStepLine(std::string_view) override {}
    void ShowMode(bool) override {}
    void ClearFields() override {}
    void Message(const UserText&) override {}
    void Beep() override {}
};

}  // namespace masume
