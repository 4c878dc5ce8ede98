// 「解析」→「解答手順」: the whole logical solve from the step on show, in a
// window beside the main window (app/path_window.h), found off the GUI
// thread as every analysis is (AnalysisRunner); a result that no longer
// fits the step on show is dropped.
//
// Choosing a row shows the position that step was found in on the board,
// with the step's marks as the hint shows them, and changes nothing of the
// record: the view draws the row's digits and lists over the step on show,
// which stays what the engine holds, and choosing no row (or closing the
// window) draws the step on show again.  「ここまで進める」 records the
// steps up to the row chosen, one recorded step each as 「ヒントを適用」
// records one, within the record's 100 steps.  「書き出し」 writes the path
// as a self-contained HTML page (app/path_page.h).
//
// While the window is open it follows the step on show, as the hint and
// difficulty windows do: a change says 「盤面が変わりました」 at once and
// the new path is sought.  The runner runs one job at a time, and the hint
// and difficulty windows start theirs from the same change; a search for
// the path started then would replace theirs, so it waits until the runner
// is idle again, and then starts if the window still waits for that step.
#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <optional>

#include "app/command_context.h"
#include "app/shown_position.h"

namespace masume {

class AnalysisRunner;
class PathWindow;
namespace analysis {
struct SolutionPath;
}  // namespace analysis

class PathCommands {
    Q_DECLARE_TR_FUNCTIONS(PathCommands)

public:
    PathCommands(CommandContext& context, AnalysisRunner& runner) : context_(context), runner_(runner) {}
    ~PathCommands();
    PathCommands(const PathCommands&) = delete;
    PathCommands& operator=(const PathCommands&) = delete;

    // The menu command: seeks the path of the step on show and shows it.
    void ShowPath();
    // Called after every command of the main window.
    void StepOnShowMayHaveChanged();
    // Closes the window (Escape in the main window when no analysis runs).
    void CloseWindow();

    // The window, once a path has been shown.
    PathWindow* window() const { return window_; }

private:
    PathWindow& Window();
    // Starts the search for the step on show.
    void Seek();
    // Starts the search the window waits for, once the runner is idle.
    void SeekWhenIdle();
    void ShowFound(const AnalysisInput& in, const analysis::SolutionPath& path);
    // Whether the path on show was found for the step on show.
    bool PathFits() const;
    // Row `row` of the path on the board (-1: the step on show).
    void ShowRow(int row);
    // The step on show, drawn again where a row was drawn over it.
    void ShowStepOnShow();
    void Advance(int row);
    void Export();

    CommandContext& context_;
    AnalysisRunner& runner_;
    PathWindow* window_ = nullptr;  // a child of the main window
    // The step on show the window speaks of: its path is on show, or sought.
    std::optional<AnalysisInput> shownFor_;
    // Whether the window waits for a search that the runner is not running
    // yet, and whether a search it waits for runs.
    bool waiting_ = false;
    bool sought_ = false;
    std::uint64_t job_ = 0;    // the latest search
    bool rowOnBoard_ = false;  // a row is drawn over the step on show
};

}  // namespace masume
