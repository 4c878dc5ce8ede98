#include "app/path_commands.h"

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "analysis/solution_path.h"
#include "app/analysis_runner.h"
#include "app/dialogs.h"
#include "app/hint_marks.h"
#include "app/output_commands.h"
#include "app/path_page.h"
#include "app/path_window.h"
#include "app/step_changes.h"
#include "app/translation.h"
#include "engine/engine.h"
#include "files/file_io.h"
#include "view/board_marks.h"
#include "view/board_view.h"

namespace masume {

namespace {

// The window's size where the screen has room for it: the rows want width
// for their sentences, and height for ten or so of them at once (the rest
// scroll).
const QSize kPathWindowSize(460, 480);

std::string ListText(CandidateSet set) {
    std::string digits;
    for (int d = 1; d <= 9; ++d)
        if (set & DigitBit(d)) digits += static_cast<char>('0' + d);
    return digits;
}

// Draws `position` over the step on show, cell by cell as the engine draws
// a step (a given as a given, any other digit as a solved one, a list of
// two as a pair): only the cells whose digit or list differs from what the
// view shows, so that the rest keeps the look of the step on show.
void DrawPosition(BoardView& view, const analysis::Position& position, const Digits& givens) {
    for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 9; ++row) {
            const int cell = CellIndex(col, row);
            const CellContent& now = view.content(cell);
            if (const int digit = position.digits[cell]; digit != 0) {
                if (now.digit == digit) continue;
                view.DrawDigit(col, row, digit, givens[cell] == digit ? DigitKind::Given : DigitKind::Solved);
                continue;
            }
            const std::string list = ListText(position.candidates[cell]);
            if (now.digit == 0 && now.candidates == list) continue;
            view.DrawCands(col, row, list,
                           list.empty()       ? CandKind::Empty
                           : list.size() == 2 ? CandKind::Pair
                                              : CandKind::List);
        }
}

}  // namespace

// Nothing of the window may call back once the commands are gone (the main
// window's members go before its child windows).
PathCommands::~PathCommands() {
    if (!window_) return;
    QObject::disconnect(window_, nullptr, nullptr, nullptr);
    QObject::disconnect(&runner_, nullptr, window_, nullptr);
}

PathWindow& PathCommands::Window() {
    if (window_) return *window_;
    window_ = new PathWindow(context_.mainWindow());
    QObject::connect(window_, &PathWindow::rowChosen, window_, [this](int row) { ShowRow(row); });
    QObject::connect(window_, &PathWindow::advanceRequested, window_, [this](int row) { Advance(row); });
    QObject::connect(window_, &PathWindow::exportRequested, window_, [this] { Export(); });
    QObject::connect(window_, &PathWindow::closed, window_, [this] {
        // Closing the window that waits for a search ends it.
        waiting_ = false;
        if (sought_ && runner_.busy()) runner_.Stop();
        if (rowOnBoard_) ShowStepOnShow();
    });
    // Queued: the runner says it is idle in the middle of replacing one job
    // by the next, and a search started then would be replaced at once.
    QObject::connect(
        &runner_, &AnalysisRunner::busyChanged, window_,
        [this](bool busy) {
            if (!busy) SeekWhenIdle();
        },
        Qt::QueuedConnection);
    return *window_;
}

void PathCommands::ShowPath() {
    Window();
    waiting_ = false;
    Seek();
}

void PathCommands::Seek() {
    const AnalysisInput input = InputOnShow(context_.engine());
    const std::uint64_t job = ++job_;
    sought_ = true;
    runner_.Start(
        tr("解答手順を調べています…"),
        [this, input](std::stop_token stop) -> AnalysisRunner::Deliver {
            analysis::SolutionPath path = analysis::FindSolutionPath(input.givens, input.shown, stop);
            return [this, input, path = std::move(path)] {
                if (path.stopped) return;
                if (input != InputOnShow(context_.engine())) return;  // the board has changed since
                ShowFound(input, path);
            };
        },
        [this, job] {
            // Stopped or replaced: a window that waits for the new path
            // says so; one that shows a path that still fits keeps it.
            if (job != job_ || !sought_) return;
            sought_ = false;
            if (window_ && !window_->path()) window_->ShowStopped();
        });
}

void PathCommands::SeekWhenIdle() {
    if (!waiting_ || runner_.busy() || !window_ || !window_->isVisible()) return;
    waiting_ = false;
    Seek();
}

void PathCommands::ShowFound(const AnalysisInput& in, const analysis::SolutionPath& path) {
    sought_ = false;
    waiting_ = false;
    shownFor_ = in;
    // The new path starts with no row chosen: none on the board either.
    if (rowOnBoard_) ShowStepOnShow();
    Window().ShowPath(path);
    context_.ShowBeside(window_, kPathWindowSize);
}

bool PathCommands::PathFits() const {
    return window_ && window_->path() && shownFor_ && *shownFor_ == InputOnShow(context_.engine());
}

void PathCommands::ShowRow(int row) {
    if (row < 0) {
        if (rowOnBoard_) ShowStepOnShow();
        return;
    }
    if (!PathFits() || row >= static_cast<int>(window_->path()->rows.size())) return;
    const analysis::PathRow shown = window_->path()->rows[static_cast<std::size_t>(row)];
    const Digits givens = shownFor_->givens;
    context_.Run([&] {
        Engine& engine = context_.engine();
        BoardView& view = context_.view();
        // From the step on show, so that no mark of a hint stays; the
        // engine keeps that step, and only the view shows the row.
        engine.ShowStep(engine.CurStep());
        DrawPosition(view, shown.before, givens);
        view.DrawFrame(engine.MarkCol(), engine.MarkRow());
        DrawMarks(view, MarksOf(shown.step, shown.before));
    });
    rowOnBoard_ = true;
}

void PathCommands::ShowStepOnShow() {
    rowOnBoard_ = false;
    context_.Run([this] {
        Engine& engine = context_.engine();
        engine.ShowStep(engine.CurStep());
    });
}

void PathCommands::StepOnShowMayHaveChanged() {
    if (!window_ || !window_->isVisible()) return;
    Engine& engine = context_.engine();
    const AnalysisInput input = InputOnShow(engine);
    if (shownFor_ == input) return;
    shownFor_ = input;
    // A row drawn over the old step goes: a change of a cell or of the mode
    // redraws only what the view keeps, which is the row's.
    if (rowOnBoard_) {
        rowOnBoard_ = false;
        engine.ShowStep(engine.CurStep());
        context_.UpdateBoard();
    }
    window_->ShowBoardChanged();
    // Our own search for an older step gives way at once; another window's
    // search is waited for.
    if (runner_.busy() && !sought_) {
        waiting_ = true;
        return;
    }
    Seek();
}

void PathCommands::CloseWindow() {
    if (window_) window_->hide();
}

void PathCommands::Advance(int row) {
    if (!PathFits() || row < 0 || row >= static_cast<int>(window_->path()->rows.size())) return;
    const std::vector<analysis::PathRow> rows(window_->path()->rows.begin(), window_->path()->rows.begin() + row + 1);
    int recorded = 0;
    bool full = false;
    rowOnBoard_ = false;  // each recorded step is drawn as it is recorded
    context_.Run([&] {
        Engine& engine = context_.engine();
        for (const analysis::PathRow& r : rows) {
            if (engine.CurStep() >= kMaxStep) {
                full = true;
                break;
            }
            const int before = engine.CurStep();
            // Each step as the analysis found it, in the position the rows
            // before it leave; the lists on show are the ones just recorded.
            engine.RecordChanges(ChangesOf(r.step, engine, r.before));
            if (engine.CurStep() == before) break;  // refused: the engine has said why
            ++recorded;
        }
    });
    if (full)
        context_.dialogs().Message(
            tr("手順が100に達したので、%1 手のうち %2 手だけ進めました。"
               "「解析」→「盤面から続ける」（Ctrl+R）で、今の盤面を新しい問題として続けられます。")
                .arg(static_cast<int>(rows.size()))
                .arg(recorded));
}

void PathCommands::Export() {
    if (!PathFits()) return;
    // The page of the path on show now, whatever happens while the dialog
    // is open.
    const PathPage page{shownFor_->givens, shownFor_->shown.xMode, context_.memo().toStdString(), *window_->path()};
    const FileDialogSpec dialog{tr("解答手順を書き出します。"),
                                {tr("HTML File(*.html)")},
                                QStringLiteral("html"),
                                QDir::currentPath(),
                                ProposedName(context_) + QStringLiteral(".html")};
    const auto file = context_.dialogs().SaveFileName(dialog);
    if (!file) return;
    context_.Run([&] {
        const std::string html =
            PathPageHtml(page, CurrentLanguage(),
                         [](const analysis::Step& step, const analysis::Position& at) { return MarksOf(step, at); });
        UserText error;
        if (!ReplaceFile(QFile::encodeName(*file).toStdString(), html, &error))
            context_.dialogs().Message(tr("「%1」に書き出せません。\n%2").arg(*file, Translated(error)));
    });
}

}  // namespace masume
