// The puzzle engine: the state of one puzzle at work and every command that
// changes it.  It draws and sets controls only through Screen.
//
// The state is read-only from outside: the commands below are the only way
// to change it, and each keeps Board, History, the counters and the flags
// consistent.  History holds only texts that decode (see history.h), so no
// command meets a text it cannot read.
//
// Commands, by what they do (the window's handlers call them):
//   Step         "進", left button: compute the next step
//   Replay       "進", right or middle button: show the next recorded step
//   Back         "戻"          First        "最初"
//   Clear        "ｸﾘｱ"         Confirm      "初期化"
//   CheckAnswer  "ﾁｪｯｸ"        EditCell     a release on the board
//   SetMode      the mode buttons "B" and "X"
// The operations they are built from keep their plain names: ClearWork,
// PushStep, ShowStep, CalcCell, PutCandidates, SolveStep, NextStep.  Of
// these, ShowStep (a full redraw of the step on show) and ClearWork (the
// reset at start-up) are the window's too; the rest are the engine's own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_code.h"
#include "engine/history.h"
#include "engine/screen.h"
#include "engine/user_text.h"

namespace masume {

// One cell's new content in a step recorded from outside the engine (an
// applied hint): a solved digit, or a set of candidates (a set of one digit
// is recorded as that digit solved).
struct CellChange {
    int cell = 0;
    int solved = 0;  // 1 to 9, or 0 for a candidate set
    CandidateSet candidates = 0;
};

// What a release on the board asks for.  None: a release that edits
// nothing (left of the grid, or without a pen); it is still refused with a
// message while edits are locked.
enum class EditAction { Place, Strike, MarkOnly, None };

class Engine {
public:
    explicit Engine(Screen& screen) : screen_(screen) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- Commands ------------------------------------------------------------
    void Step();
    void Replay();
    void Back();
    void First();
    void Clear();
    void Confirm();
    void CheckAnswer();
    // A release on cell (col, row) with pen 0 (erase) or 1 to 9.  Refused
    // with a message while edits are locked (after a step that left a cell
    // without candidates); a cell outside the grid edits nothing.
    void EditCell(int col, int row, int pen, EditAction action);
    // Moves the red frame to a cell without recording anything (keyboard
    // entry); also while edits are locked, since it edits nothing.
    void MoveMark(int col, int row);
    // Records the changes as one step, as an edit is recorded (refused in
    // the same cases), and redraws it.  Solved digits are recorded as a
    // computed step records them ("-7"), candidate sets as lists.
    void RecordChanges(const std::vector<CellChange>& changes);
    // The puzzle's mode, Basic or X (both diagonals are units too).  It can
    // change at any moment, also in the middle of a solution: the next step
    // uses the mode then set.  Nothing is redrawn.
    void SetMode(bool xMode);

    // --- Work data -------------------------------------------------------------
    void ClearWork();
    // Loads History[step] into Board and redraws the whole board.
    void ShowStep(int step);

    // --- Files -----------------------------------------------------------------
    // A problem file was read: set its mode, clear all work and put its
    // puzzle on show as step 0, ready to step.  Texts that do not decode are
    // refused with DecodeError before anything changes.
    void TakeProblem(const StepTexts& step0, bool xMode);
    // A step file was read: set its mode, clear all work, put its steps into
    // the record and show the last, with the replay allowed.  Refused as
    // TakeProblem.
    void TakeRecord(const std::vector<StepTexts>& steps, bool xMode);
    // An open dialog was cancelled.
    void OpenCancelled();
    // Beep and "キャンセルされました。".
    void ReportCancelled();
    // The Board values of the step on show, by cell index.
    std::array<int, kCellCount> BoardValues() const;
    // Steps 0 to CurStep as they are recorded.
    std::vector<StepTexts> RecordToStepOnShow() const;

    // --- State -------------------------------------------------------------------
    const Board& board() const { return Board_; }
    const History& history() const { return History_; }
    bool IsEnabled(Command c) const { return enabled_[static_cast<int>(c)]; }
    bool XMode() const { return xMode_; }

    int CurStep() const { return CurStep_; }
    int LastStep() const { return LastStep_; }
    bool Finished() const { return Finished_; }
    int PrevOpenCount() const { return PrevOpenCount_; }
    int DeadCount() const { return DeadCount_; }
    int FilledCount() const { return FilledCount_; }
    bool ReplayOff() const { return ReplayOff_; }
    bool EditAllowed() const { return EditAllowed_; }
    int MarkCol() const { return MarkCol_; }
    int MarkRow() const { return MarkRow_; }

private:
    void PushStep();
    // After an edit or a step recorded from outside: "進" goes on from it,
    // unless it is step 100, the limit.
    void StepRecorded();
    // The parts of a solve step.
    void CalcCell(int col, int row, int step);
    void PutCandidates(int step, int col, int row, std::string_view text);
    void SolveStep(int step);
    void NextStep();

    // Sets a command's state on the screen and remembers it.
    void Enable(Command c, bool on);
    // The stall rule compares a computed step with the one computed just
    // before it; anything else in between (going back, confirming, an edit)
    // makes the next step's comparison meaningless, so it is forgotten.
    void ForgetStallBaseline() { PrevOpenCount_ = -1; }
    void SetStepLine(std::string_view text) { screen_.SetStepLine(text); }
    void SetStepLine(int step) { screen_.SetStepLine(std::to_string(step)); }
    void SetMark(int col, int row) {
        MarkCol_ = col;
        MarkRow_ = row;
    }
    void PutCandidateSet(int step, int cell, CandidateSet set);
    void DrawCell(int col, int row, const CellText& text);

    Screen& screen_;
    Board Board_;
    History History_;
    std::array<bool, kCommandCount> enabled_{};

    int CurStep_ = 0;
    int LastStep_ = 0;
    bool Finished_ = false;
    int PrevOpenCount_ = 0;
    int DeadCount_ = 0;
    int FilledCount_ = 0;
    bool ReplayOff_ = true;
    bool EditAllowed_ = true;
    int MarkCol_ = 0;
    int MarkRow_ = 0;
    bool xMode_ = false;
};

// The answer check's verdict on a grid: "正解です。" or the
// "チェック![...]" report of the rows, columns, boxes and (in X mode)
// diagonals that do not hold each digit 1 to 9 exactly once.
UserText AnswerReport(const Board& board, bool xMode);

}  // namespace masume
