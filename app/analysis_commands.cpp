#include "app/analysis_commands.h"

#include <array>
#include <map>

#include "analysis/analysis.h"
#include "app/analysis_runner.h"
#include "analysis/rating.h"
#include "analysis/why.h"
#include "app/dialogs.h"
#include "app/difficulty_window.h"
#include "app/hint_marks.h"
#include "app/hint_window.h"
#include "app/step_changes.h"
#include "app/translation.h"
#include "app/window_geometry.h"
#include "view/board_marks.h"

namespace masume {

namespace {

// The hint window's size where the screen has room for it.
const QSize kHintWindowSize(300, 220);

QString TitleOf(const analysis::Hint& hint) {
    return hint.verdict == analysis::Verdict::Step ? TechniqueTitle(hint.step->technique) : VerdictTitle(hint.verdict);
}

// The step's sentence, or what the hint says instead, in the language on show.
QString TextOf(const analysis::Hint& hint) {
    const Language language = CurrentLanguage();
    return Utf8(hint.step ? words::Explain(*hint.step, language).text : words::HintText(hint, language));
}
QString FullTextOf(const analysis::Hint& hint) {
    return hint.step ? Utf8(words::Explain(*hint.step, CurrentLanguage()).full) : QString();
}

}  // namespace

namespace {

// What the hint window names of a step's branches: what each assumes.
std::vector<HintWindow::Branch> BranchesOf(const analysis::Hint& hint) {
    std::vector<HintWindow::Branch> out;
    if (hint.step)
        for (const analysis::StepBranch& b : hint.step->branches)
            out.push_back({b.assumption.cell, b.assumption.digit, b.on});
    return out;
}

}  // namespace

HintWindow& AnalysisCommands::Hints() {
    if (!hintWindow_) {
        hintWindow_ = new HintWindow(context_.mainWindow());
        QObject::connect(hintWindow_, &HintWindow::applyRequested, [this] {
            // The answer to 「なぜ？」 on show applies its own step.
            if (whyStep_ && whyStep_->first == InputOnShow(context_.engine())) {
                const auto [in, hint] = *whyStep_;
                context_.Run([&] { Record(in, hint); });
            } else {
                ApplyHint();
            }
        });
        QObject::connect(hintWindow_, &HintWindow::languageChanged, [this] {
            if (!hintContent_) return;
            const int view = hintWindow_->shownView();
            const Content c = hintContent_();
            hintWindow_->ShowHint(c.title, c.text, c.applicable, c.fullText);
            hintWindow_->ShowBranches(c.branches);
            // The window is back at the overview, and so is the board.
            if (!c.branches.empty() && view != 0) context_.Run([this] { DrawView(0); });
        });
        QObject::connect(hintWindow_, &HintWindow::viewChosen,
                         [this](int view) { context_.Run([this, view] { DrawView(view); }); });
    }
    return *hintWindow_;
}

void AnalysisCommands::Show(std::function<Content()> content) {
    HintWindow& w = Hints();
    hintSought_ = false;
    whyStep_.reset();
    hintContent_ = std::move(content);
    const Content c = hintContent_();
    w.ShowHint(c.title, c.text, c.applicable, c.fullText);
    w.ShowBranches(c.branches);
    branched_.reset();  // ShowFound keeps the hint whose branches these are
    context_.ShowBeside(&w, kHintWindowSize);
}

QString AnalysisCommands::LimitNote() const {
    const Engine& engine = context_.engine();
    if (engine.CurStep() < kMaxStep || engine.Finished()) return QString();
    return tr(
        "\n\n手順が100に達しました。「解析」→「盤面から続ける」（Ctrl+R）で、"
        "今の盤面を新しい問題として続けられます。");
}

void AnalysisCommands::ShowFound(const AnalysisInput& in, const analysis::Hint& hint) {
    Engine& engine = context_.engine();
    Show([this, hint] {
        return Content{TitleOf(hint), TextOf(hint) + LimitNote(), hint.verdict == analysis::Verdict::Step,
                       FullTextOf(hint), BranchesOf(hint)};
    });
    // A step with branches is shown from its overview.
    if (hint.step && !hint.step->branches.empty()) {
        branched_ = hint;
        branchedFor_ = in;
        DrawView(0);
        return;
    }
    // Marks from an earlier hint go first.
    engine.ShowStep(engine.CurStep());
    DrawMarks(context_.view(), MarksOf(hint, in.shown));
}

void AnalysisCommands::DrawView(int view) {
    Engine& engine = context_.engine();
    if (!branched_ || branchedFor_ != InputOnShow(engine)) return;
    analysis::Hint shown = *branched_;
    shown.step = analysis::StepView(*branched_->step, view);
    engine.ShowStep(engine.CurStep());
    DrawMarks(context_.view(), MarksOf(shown, branchedFor_->shown));
}

namespace {

// Whether a result computed for `then` still fits `now`: a hint or a count
// fits the step it was found for; a rating, the puzzle (its givens and mode).
bool SamePuzzle(const AnalysisInput& then, const AnalysisInput& now) {
    return then.givens == now.givens && then.shown.xMode == now.shown.xMode;
}

}  // namespace

template <class Result>
void AnalysisCommands::RunOnShown(const QString& busy,
                                  std::function<Result(const AnalysisInput&, std::stop_token)> compute,
                                  std::function<void(const AnalysisInput&, const Result&)> use,
                                  bool (*fits)(const AnalysisInput&, const AnalysisInput&),
                                  std::function<void()> dropped) {
    const AnalysisInput input = InputOnShow(context_.engine());
    runner_.Start(
        busy,
        [this, input, compute = std::move(compute), use = std::move(use), fits](std::stop_token stop) {
            Result result = compute(input, stop);
            return [this, input, result = std::move(result), use, fits] {
                if (!fits(input, InputOnShow(context_.engine()))) return;  // the board has changed since
                use(input, result);
            };
        },
        std::move(dropped));
}

void AnalysisCommands::ShowHint() {
    const std::uint64_t job = ++hintJob_;
    RunOnShown<analysis::Hint>(
        tr("ヒントを探しています…"),
        [](const AnalysisInput& in, std::stop_token stop) { return analysis::FindHint(in.givens, in.shown, stop); },
        [this](const AnalysisInput& in, const analysis::Hint& hint) {
            hintShownFor_ = in;
            context_.Run([&] { ShowFound(in, hint); });
        },
        SameStepOnShow, SaysStopped(job, 0));
}

void AnalysisCommands::ApplyHint() {
    const std::uint64_t job = ++hintJob_;
    RunOnShown<analysis::Hint>(
        tr("ヒントを探しています…"),
        [](const AnalysisInput& in, std::stop_token stop) { return analysis::FindHint(in.givens, in.shown, stop); },
        [this](const AnalysisInput& in, const analysis::Hint& hint) { context_.Run([&] { Record(in, hint); }); },
        SameStepOnShow, SaysStopped(job, 0));
}

void AnalysisCommands::Record(const AnalysisInput& in, const analysis::Hint& hint) {
    Engine& engine = context_.engine();
    if (hint.verdict != analysis::Verdict::Step) {
        context_.dialogs().Beep();
        hintShownFor_ = in;
        ShowFound(in, hint);
        return;
    }
    const int before = engine.CurStep();
    engine.RecordChanges(ChangesOf(*hint.step, engine, in.shown));
    if (engine.CurStep() == before) {  // refused: the record is full
        Show([this] {
            return Content{tr("適用できません"), tr("これ以上手順を記録できません。") + LimitNote(), false, {}};
        });
        return;
    }
    // The window speaks of the step just recorded: what was applied.
    hintShownFor_ = InputOnShow(engine);
    Show([this, hint] {
        return Content{tr("適用しました：") + TitleOf(hint), TextOf(hint) + LimitNote(), true, FullTextOf(hint)};
    });
}

void AnalysisCommands::ExplainCandidate(int cell, int digit) {
    const std::uint64_t job = ++hintJob_;
    RunOnShown<analysis::CandidateWhy>(
        tr("理由を探しています…"),
        [cell, digit](const AnalysisInput& in, std::stop_token stop) {
            return analysis::WhyCandidate(in.givens, in.shown, {cell, digit}, stop);
        },
        [this, cell, digit](const AnalysisInput& in, const analysis::CandidateWhy& why) {
            if (why.kind == analysis::WhyKind::Stopped) return;
            hintShownFor_ = in;
            context_.Run([&] { ShowAnswer(in, why, cell, digit); });
        },
        SameStepOnShow, SaysStopped(job, 0));
}

void AnalysisCommands::ShowAnswer(const AnalysisInput& in, const analysis::CandidateWhy& why, int cell, int digit) {
    using analysis::WhyKind;
    Engine& engine = context_.engine();
    const analysis::Hint hint = why.kind == WhyKind::Unsound
                                    ? analysis::Hint{why.verdict, std::nullopt, why.cell, why.digit}
                                    : analysis::Hint{analysis::Verdict::Step, why.step, -1, 0};
    Show([this, why, hint, cell, digit] {
        const QString where = CellNameText(cell);
        const QString sentence = hint.step ? TextOf(hint) : QString();
        switch (why.kind) {
            case WhyKind::Removable:
                return Content{tr("%1 の %2 を消す一手：%3").arg(where).arg(digit).arg(TitleOf(hint)),
                               sentence + LimitNote(), true, FullTextOf(hint)};
            case WhyKind::SolutionDigit:
                if (hint.step)
                    return Content{tr("%1 の %2 は解の数字です").arg(where).arg(digit),
                                   tr("%1 で置けます。\n\n").arg(TitleOf(hint)) + sentence + LimitNote(), true,
                                   FullTextOf(hint)};
                return Content{tr("%1 の %2 は解の数字です").arg(where).arg(digit),
                               tr("今の盤面には、まだそれを置く一手がありません。"),
                               false,
                               {}};
            case WhyKind::Unexplained:
                return Content{tr("%1 の %2 を消す一手が見つかりません").arg(where).arg(digit),
                               tr("%1 の %2 は解の数字ではありませんが、それを消す論理の一手が見つかりません。")
                                   .arg(where)
                                   .arg(digit),
                               false,
                               {}};
            case WhyKind::NotACandidate:
                return Content{tr("%1 に %2 の候補はありません").arg(where).arg(digit),
                               tr("%1 に %2 の候補はありません。").arg(where).arg(digit),
                               false,
                               {}};
            case WhyKind::Unsound:
            case WhyKind::Stopped: break;
        }
        return Content{TitleOf(hint), TextOf(hint), false, {}};
    });
    if (hint.step) whyStep_ = std::pair{in, hint};
    engine.ShowStep(engine.CurStep());
    if (why.kind == WhyKind::Unsound) DrawMarks(context_.view(), MarksOf(hint, in.shown));
    else DrawMarks(context_.view(), MarksOfAnswer(hint.step ? &*hint.step : nullptr, in.shown, cell, digit));
}

void AnalysisCommands::CountSolutions() {
    RunOnShown<analysis::SolutionCount>(
        tr("解を数えています…"),
        [](const AnalysisInput& in, std::stop_token) { return analysis::CountSolutions(in.givens, in.shown.xMode); },
        [this](const AnalysisInput&, const analysis::SolutionCount& count) {
            Engine& engine = context_.engine();
            context_.Run([&] {
                engine.ShowStep(engine.CurStep());
                if (count.count == 2) {
                    BoardMarks marks;
                    for (int cell = 0; cell < kCellCount; ++cell)
                        if (count.first[cell] != count.second[cell]) {
                            marks.cells.push_back(cell);
                            marks.notes.emplace_back(
                                cell, std::to_string(count.first[cell]) + "|" + std::to_string(count.second[cell]));
                        }
                    DrawMarks(context_.view(), marks);
                }
                context_.UpdateBoard();
                context_.dialogs().Message(count.count == 0   ? tr("解がありません。")
                                           : count.count == 1 ? tr("解は1つです。")
                                                              : tr("解が複数あります。"));
            });
        });
}

DifficultyWindow& AnalysisCommands::Difficulty() {
    if (!difficultyWindow_) difficultyWindow_ = new DifficultyWindow(context_.mainWindow());
    return *difficultyWindow_;
}

void AnalysisCommands::ShowRating(const AnalysisInput& in, const analysis::Rating& rating) {
    if (rating.stopped) return;
    ratingSought_ = false;
    ratedFor_ = in;
    Difficulty().ShowRating(rating);
    context_.ShowBeside(difficultyWindow_, QSize(340, 320));
}

void AnalysisCommands::ShowDifficulty() {
    RunOnShown<analysis::Rating>(
        tr("難易度を調べています…"),
        [](const AnalysisInput& in, std::stop_token stop) {
            return analysis::RatePuzzle(in.givens, in.shown.xMode, stop);
        },
        [this](const AnalysisInput& in, const analysis::Rating& rating) { ShowRating(in, rating); }, SamePuzzle,
        SaysStopped(0, ++ratingJob_));
}

void AnalysisCommands::CloseWindows() {
    if (hintWindow_) hintWindow_->hide();
    if (difficultyWindow_) difficultyWindow_->hide();
}

void AnalysisCommands::ContinueFromBoard() {
    // Stopped first, because a running job was started for the board that is about to be replaced.
    runner_.Stop();
    context_.Run([this] {
        Engine& engine = context_.engine();
        const Digits digits = DigitsOnShow(engine);
        StepTexts texts;
        // Only digits are carried over as the new problem; candidate lists are not.
        for (int cell = 0; cell < kCellCount; ++cell) texts[cell] = std::to_string(digits[cell]);
        // Read before TakeProblem clears it and put back afterwards; the order matters.
        const QString memo = context_.memo();
        engine.TakeProblem(texts, engine.XMode());  // clears the file name and the memo
        context_.setMemo(memo);
    });
}

// The windows that are open follow the step on show: each says at once that
// the board changed, then shows what it shows for the new board, both found
// by one job (the runner runs one at a time, so a job started for the hint
// replaces a rating still sought, and takes it on).  The difficulty window
// speaks of the puzzle, so only a change of the givens or the mode concerns
// it, and its rating still fits when only the step has changed since.
void AnalysisCommands::StepOnShowMayHaveChanged() {
    const AnalysisInput input = InputOnShow(context_.engine());
    const bool hint = hintWindow_ && hintWindow_->isVisible() && hintShownFor_ != input;
    const bool ratingOnShow = difficultyWindow_ && difficultyWindow_->isVisible();
    const bool newPuzzle = !(ratedFor_ && SamePuzzle(*ratedFor_, input));
    const bool rating = ratingOnShow && (newPuzzle || (hint && ratingSought_));
    if (!hint && !rating) return;
    if (hint) {
        hintShownFor_ = input;
        hintSought_ = true;
        hintContent_ = [this] {
            return Content{tr("盤面が変わりました"), tr("新しい盤面のヒントを探しています…"), false, {}};
        };
        hintWindow_->ShowHint(tr("盤面が変わりました"), tr("新しい盤面のヒントを探しています…"), false);
    }
    if (rating && newPuzzle) {
        ratedFor_ = input;
        difficultyWindow_->ShowBoardChanged();
    }
    ratingSought_ = rating;
    const std::uint64_t hintJob = hint ? ++hintJob_ : 0, ratingJob = rating ? ++ratingJob_ : 0;
    struct Found {
        std::optional<analysis::Hint> hint;
        std::optional<analysis::Rating> rating;
    };
    RunOnShown<Found>(
        hint ? tr("ヒントを探しています…") : tr("難易度を調べています…"),
        [hint, rating](const AnalysisInput& in, std::stop_token stop) {
            Found found;
            if (hint) found.hint = analysis::FindHint(in.givens, in.shown, stop);
            if (rating && !stop.stop_requested()) found.rating = analysis::RatePuzzle(in.givens, in.shown.xMode, stop);
            return found;
        },
        [this](const AnalysisInput& in, const Found& found) {
            // The hint only for the very step it was found for.
            if (found.hint && in == InputOnShow(context_.engine())) context_.Run([&] { ShowFound(in, *found.hint); });
            if (found.rating) ShowRating(in, *found.rating);
        },
        SamePuzzle, SaysStopped(hintJob, ratingJob));
}

std::function<void()> AnalysisCommands::SaysStopped(std::uint64_t hintJob, std::uint64_t ratingJob) {
    return [this, hintJob, ratingJob] {
        if (hintJob != 0 && hintJob == hintJob_ && hintSought_) {
            Show([this] {
                return Content{tr("盤面が変わりました"),
                               tr("ヒントを探すのを中止しました。「ヒント」（Ctrl+H）でもう一度探せます。"),
                               false,
                               {}};
            });
        }
        if (ratingJob != 0 && ratingJob == ratingJob_ && ratingSought_ && difficultyWindow_) {
            ratingSought_ = false;
            difficultyWindow_->ShowStopped();
        }
    };
}

}  // namespace masume
