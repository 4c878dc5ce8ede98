// The puzzle engine: the state of one puzzle at work and every command that
// changes it.  It draws and sets controls only through Screen.
//
// Commands check, before they change anything, that every History text they
// are going to read decodes; a text that does not raises DecodeError with all
// state as it was.  History only ever receives valid texts (the engine writes
// cell codes, the file readers check what they read), so this is a guard, not
// a path of ordinary use.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_code.h"
#include "engine/history.h"
#include "engine/screen.h"

namespace masume {

// What a mouse release on a cell asks for (the pointer editing decides it
// from the button and the modifiers).
enum class EditAction { Place, Strike, MarkOnly };

class Engine {
public:
    explicit Engine(Screen& screen) : screen_(screen) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- Work data -------------------------------------------------------
    void ClearWork();
    void PushStep();
    // Loads History[step] into Board and redraws the whole board.
    void ShowStep(int step);

    // --- Candidates --------------------------------------------------------
    void CalcCell(int col, int row, int step);
    void PutCandidates(int step, int col, int row, std::string_view text);

    // --- Solve steps and navigation ---------------------------------------
    void SolveStep(int step);
    void NextStep();
    void Bb2MouseDown(MouseButton button);  // "進": left steps, others replay
    void BitBtn4Click();                    // "戻"
    void BitBtn6Click();                    // "最初"
    void BitBtn3Click();                    // "ｸﾘｱ"

    // --- Confirmation and answer check -------------------------------------
    void BitBtn5Click();  // "初期化"
    void BitBtn7Click();  // "ﾁｪｯｸ"

    // --- Pointer edits -------------------------------------------------------
    // A release on cell (col, row) with pen 0 (erase) or 1 to 9.  The caller
    // has already refused releases while !EditAllowed and those without a pen.
    void EditCell(int col, int row, int pen, EditAction action);

    // --- Files ---------------------------------------------------------------
    // A problem file was read and checked: clear all work and put its puzzle
    // on show as step 0, ready to step.
    void TakeProblem(const StepTexts& step0);
    // A step file was read and checked: clear all work, put its steps into
    // the record and show the last, with the replay allowed.
    void TakeRecord(const std::vector<StepTexts>& steps);
    // An open dialog was cancelled.
    void OpenCancelled();
    // Beep and "キャンセルされました。".
    void ReportCancelled();
    // The Board values of the step on show, column first.
    std::array<int, 81> BoardValues() const;
    // Steps 0 to CurStep as they are recorded.
    std::vector<StepTexts> RecordToStepOnShow() const;

    // --- State -------------------------------------------------------------
    const Board& board() const { return Board_; }
    const History& history() const { return History_; }
    History& history() { return History_; }
    bool IsEnabled(Command c) const { return enabled_[static_cast<int>(c)]; }
    Screen& screen() { return screen_; }

    int CurStep = 0;
    int LastStep = 0;
    bool Finished = false;
    int PrevOpenCount = 0;
    int DeadCount = 0;
    int FilledCount = 0;
    bool ReplayOff = true;
    bool EditAllowed = true;
    int MarkCol = 0;
    int MarkRow = 0;

    // Sets a command's state on the screen and remembers it.
    void Enable(Command c, bool on);
    void SetStepLine(std::string_view text) { screen_.SetStepLine(text); }
    void SetStepLine(int step) { screen_.SetStepLine(std::to_string(step)); }

    // Throws DecodeError unless every text of History[step] decodes.
    void RequireDecodable(int step) const;

private:
    void DrawCell(int col, int row, int value, const std::string& text);

    Screen& screen_;
    Board Board_;
    History History_;
    std::array<bool, kCommandCount> enabled_{};
};

// The answer check's verdict on a grid: "正解です。" or the
// "チェック![...]" report of the rows, columns, boxes and (in X mode)
// diagonals that do not hold each digit 1 to 9 exactly once.
std::string AnswerReport(const Board& board, bool xMode);

}  // namespace masume
