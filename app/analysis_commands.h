// The analysis menu: the next logical step shown (「ヒント」) and applied
// (「ヒントを適用」), the solution count (「解の個数」), and going on from the
// board on show as a new puzzle (「盤面から続ける」).
//
// The analysis reads the step on show and the givens and runs off the GUI
// thread (AnalysisRunner); a result that arrives when the step on show is no
// longer the one it was computed for is dropped.  An applied step is
// recorded as an edit is, and 「戻」 takes it back.  While the hint window is
// open it follows the step on show: whenever that changes, the window says
// so and shows the hint for the new step as soon as it is found.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "app/command_context.h"
#include "app/hint_window.h"
#include "app/shown_position.h"
#include "view/board_marks.h"

namespace masume {

class AnalysisRunner;
class HintWindow;
class DifficultyWindow;
namespace analysis {
struct Hint;
struct Rating;
struct CandidateWhy;
}  // namespace analysis

inline bool SameStepOnShow(const AnalysisInput& then, const AnalysisInput& now) { return then == now; }

class AnalysisCommands {
    Q_DECLARE_TR_FUNCTIONS(AnalysisCommands)

public:
    AnalysisCommands(CommandContext& context, AnalysisRunner& runner) : context_(context), runner_(runner) {}

    void ShowHint();
    void ApplyHint();
    // 「なぜ？」: why the digit cannot be in the cell (the easiest step that
    // removes it), or that it is the cell's digit (with the step that places
    // it), for the step on show, in the hint window; 「適用」 then records
    // that step.
    void ExplainCandidate(int cell, int digit);
    void CountSolutions();
    // The puzzle's level, score, hardest technique and the techniques its
    // logical solve uses, in a window of their own.
    void ShowDifficulty();
    // The digits on show become a new puzzle, every digit a given, taken in
    // as a problem file is (step 0, ready to step); the memo is kept and the
    // file name emptied, so that 保存 does not overwrite the old file.
    void ContinueFromBoard();

    // Called after every command of the window.
    void StepOnShowMayHaveChanged();

    // Closes the hint and difficulty windows (Escape in the main window
    // when no analysis is running).
    void CloseWindows();

    // The hint window, once a hint has been shown.
    HintWindow* hintWindow() const { return hintWindow_; }
    DifficultyWindow* difficultyWindow() const { return difficultyWindow_; }

private:
    // What the hint window shows: its title, its text (and the whole of a
    // shortened text), and whether 「適用」 applies it.
    struct Content {
        QString title, text;
        bool applicable = false;
        QString fullText;
        // A forcing chain's or net's branches, which the window steps through.
        std::vector<HintWindow::Branch> branches{};
    };
    HintWindow& Hints();
    // Shows the content in the hint window, and again, in the new language,
    // whenever the language changes; places the window beside the main
    // window when it is not yet on screen.
    void Show(std::function<Content()> content);
    // The hint in its window and on the board, found for `in`.
    void ShowFound(const AnalysisInput& in, const analysis::Hint& hint);
    void ShowAnswer(const AnalysisInput& in, const analysis::CandidateWhy& why, int cell, int digit);
    // Records the hint's step as an edit is recorded, and says so.
    void Record(const AnalysisInput& in, const analysis::Hint& hint);
    // One view of the hint whose branches the window steps through (0 the
    // overview, k branch k), on the board, while that hint's step is on show.
    void DrawView(int view);
    DifficultyWindow& Difficulty();
    // The rating in the difficulty window, unless the search was stopped.
    void ShowRating(const AnalysisInput& in, const analysis::Rating& rating);
    // Runs compute off the GUI thread on the step on show, and use with its
    // result back on the GUI thread, only while the result still fits what is
    // on show (fits(input it was computed for, input now)): every analysis
    // command is one of these.
    // dropped: told when the job ends without a result (stopped, replaced).
    template <class Result>
    void RunOnShown(const QString& busy, std::function<Result(const AnalysisInput&, std::stop_token)> compute,
                    std::function<void(const AnalysisInput&, const Result&)> use,
                    bool (*fits)(const AnalysisInput&, const AnalysisInput&) = SameStepOnShow,
                    std::function<void()> dropped = {});
    // Told when a job that seeks the hint (hintJob, 0 for none) or the
    // rating (ratingJob) ends without its result: the window that waits for
    // it says that the search was stopped, unless a later job seeks it now.
    std::function<void()> SaysStopped(std::uint64_t hintJob, std::uint64_t ratingJob);
    // 「ステップ100 …」: said where the record is full and the board unsolved.
    QString LimitNote() const;

    CommandContext& context_;
    AnalysisRunner& runner_;
    HintWindow* hintWindow_ = nullptr;  // a child of the main window
    DifficultyWindow* difficultyWindow_ = nullptr;
    // The step on show that the hint window speaks of.
    std::optional<AnalysisInput> hintShownFor_;
    // The step of the 「なぜ？」 answer on show, for 「適用」, with the position
    // it was found for.
    std::optional<std::pair<AnalysisInput, analysis::Hint>> whyStep_;
    // The puzzle that the difficulty window speaks of.
    std::optional<AnalysisInput> ratedFor_;
    // Whether the rating of that puzzle is still being sought by the job
    // that follows the step on show.
    bool ratingSought_ = false;
    // Whether the hint window waits for the hint of a new step on show.
    bool hintSought_ = false;
    // The latest jobs that seek the hint and the rating.
    std::uint64_t hintJob_ = 0, ratingJob_ = 0;
    std::function<Content()> hintContent_;  // what the hint window shows, in the language on show
    // The hint on show whose branches the window steps through, and the step
    // on show it was found for.
    std::optional<analysis::Hint> branched_;
    std::optional<AnalysisInput> branchedFor_;
};

}  // namespace masume
