// The one door from the engine to the outside: the board drawing, the command
// controls, the step display, the mode selector, message boxes and the beep.
//
// The engine tells the drawing what kind of content it draws; the board view
// maps a kind to colour, weight and background.  The engine knows no colours
// and passes no canvas state.  The main window implements this for real, the
// tests with a recorder.
#pragma once

#include <string_view>

#include "engine/user_text.h"

namespace masume {

// The controls whose enabled state the engine sets.
enum class Command {
    Step,         // the button "進"
    Back,         // "戻"
    Confirm,      // "初期化"
    First,        // "最初"
    Check,        // "ﾁｪｯｸ"
    Save,         // the button "保存" (problem file)
    SaveProblem,  // "保存(&S)" under the problem-file menu
    SaveSteps,    // "保存(&S)" under the step-file menu
};
inline constexpr int kCommandCount = 8;
// The mode buttons are not among them: nothing ever disables them, so the
// mode can be changed at any moment, also in the middle of a solution.

enum class DigitKind { Given, Solved, Placed };

// Empty clears the cell; Pair is a two-digit list, List three or more.
enum class CandKind { Empty, Pair, List };

class Screen {
public:
    virtual ~Screen() = default;

    // Board drawing.
    virtual void DrawBoard() = 0;
    // Line overlay; markCol 0 means no highlight frame.
    virtual void DrawFrame(int markCol, int markRow) = 0;
    virtual void DrawDigit(int col, int row, int digit, DigitKind kind) = 0;
    virtual void DrawCands(int col, int row, std::string_view text, CandKind kind) = 0;

    // Controls.
    virtual void Enable(Command command, bool enabled) = 0;
    virtual void SetStepLine(std::string_view text) = 0;
    // The mode selector shows the puzzle's mode (the engine keeps it).
    virtual void ShowMode(bool xMode) = 0;
    // Empties the file-name and memo fields.
    virtual void ClearFields() = 0;

    // A modal message box with an OK button, showing the text in the
    // language on show; returns when it is closed.
    virtual void Message(const UserText& text) = 0;
    virtual void Beep() = 0;
};

}  // namespace masume
