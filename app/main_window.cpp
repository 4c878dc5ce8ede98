#include "app/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <exception>
#include <utility>

#include "analysis/analysis.h"
#include "app/analysis_commands.h"
#include "app/analysis_runner.h"
#include "app/file_commands.h"
#include "app/generate_commands.h"
#include "app/help_window.h"
#include "app/output_commands.h"
#include "app/path_commands.h"
#include "app/shown_position.h"
#include "app/text_commands.h"
#include "app/translation.h"
#include "app/window_geometry.h"
#include "app/window_screen.h"
#include "engine/messages.h"
#include "view/keyboard_editing.h"

static void InitIconResource() { Q_INIT_RESOURCE(icon); }

namespace masume {

namespace {

// The deferred redraw waits this long after the first request.
constexpr int kRefreshDelayMs = 100;

// The options of the 表示 menu, remembered between runs.
const QString kHighlightKey = QStringLiteral("view/highlightSameDigit");
const QString kDiagonalsKey = QStringLiteral("view/showDiagonals");
const QString kLanguageKey = QStringLiteral("view/language");

// Shows a window without making it modal, or brings it to the front.
void ShowModeless(QWidget* w) {
    if (!w) return;
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

MainWindow::MainWindow(Dialogs& dialogs, int screenHeight, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    // Before any widget exists: Qt keeps an accessible object once made.
    InstallBoardAccessibility();
    InitIconResource();
    layout_ = Layout::ForScreenHeight(screenHeight);

    CreateActions();
    CreateMenus();
    CreateWidgets();
    PlaceWidgets();
    StartWork();
    ConnectSignals();

    // The first tick of the refresh timer shows the empty board.
    refreshTimer->start(kRefreshDelayMs);
    move(365, 124);
}

// A job still running may use the commands (a new puzzle reports its
// progress through them): every job is stopped and its thread ended before
// any member goes.
MainWindow::~MainWindow() {
    if (runner_) runner_->StopAndWait();
}

void MainWindow::StartWork() {
    view_ = std::make_unique<BoardView>(layout_, board->width(), board->height());
    board->setView(view_.get());
    view_->setCellNamer(CellNameText);
    screen_ = std::make_unique<WindowScreen>(*this, *view_);
    engine_ = std::make_unique<Engine>(*screen_);
    pointer_ = std::make_unique<PointerEditor>(*engine_, layout_);
    keyboard_ = std::make_unique<KeyboardEditor>(*engine_);
    runner_ = std::make_unique<AnalysisRunner>(busyNote, this);
    files_ = std::make_unique<FileCommands>(*this);
    text_ = std::make_unique<TextCommands>(*this);
    analysis_ = std::make_unique<AnalysisCommands>(*this, *runner_);
    output_ = std::make_unique<OutputCommands>(*this);
    generate_ = std::make_unique<GenerateCommands>(*this, *runner_, *files_);
    path_ = std::make_unique<PathCommands>(*this, *runner_);
    // Escape stops a running analysis (the runner's own key); with nothing
    // running, it closes the windows beside this one.  One of the two keys
    // is on at a time.
    auto* closeSideWindows = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Only where the focus is in this window: a window beside it has an
    // Escape of its own.
    closeSideWindows->setContext(Qt::WidgetWithChildrenShortcut);
    connect(closeSideWindows, &QShortcut::activated, this, [this] {
        analysis_->CloseWindows();
        path_->CloseWindow();
    });
    connect(runner_.get(), &AnalysisRunner::busyChanged, closeSideWindows,
            [closeSideWindows](bool busy) { closeSideWindows->setEnabled(!busy); });

    fileNameField->clear();
    memoField->clear();
    // ClearWork also leaves the replay refused, step 0 on show, no mark and
    // edits allowed, as start-up wants them.
    engine_->ClearWork();
    helpFile_ = QDir::current().filePath(QStringLiteral("Masume.chm"));

    // The labels of the fields stand on the grey of the board's surroundings,
    // which fills the whole surface until the first tick.
    const QColor frame = view_->colors().FrameColor;
    for (QLabel* l : {fileNameLabel, memoLabel}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, frame);
        l->setPalette(p);
    }
    view_->FillBackground();
}

QString MainWindow::BoardText() const {
    if (!engine_) return QString();
    const QString step = stepLine_.isEmpty() ? tr("なし") : StepLineText(stepLine_);
    QString text = tr("ｽﾃｯﾌﾟ %1。").arg(step);
    for (int row = 1; row <= 9; ++row) {
        text += tr("%1行：").arg(row);
        for (int col = 1; col <= 9; ++col) {
            const int d = CodeDigit(engine_->board().at(col, row));
            //: An open cell, when the board is read out.
            text += d ? QString::number(d) : tr("・");
            text += col < 9 ? QStringLiteral(" ") : tr("。");
        }
    }
    return text;
}

void MainWindow::SetStepLine(const QString& line) {
    stepLine_ = line;
    // The engine's step line is a number, or 「Limit」 at step 100.
    const QString shown = StepLineText(line);
    stepDisplay->setPlainText(tr("ｽﾃｯﾌﾟ：　") + QLatin1Char('\n') + shown);
}

void MainWindow::Run(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        dialogs_.ErrorReport(QString::fromUtf8(e.what()));
    }
    board->update();
    // An open hint window follows the step on show.
    if (analysis_) analysis_->StepOnShowMayHaveChanged();
    if (path_) path_->StepOnShowMayHaveChanged();
}

void MainWindow::RequestRefresh() {
    ++refreshRequests_;
    // A request while a tick is pending shares that tick.
    if (!refreshTimer->isActive()) refreshTimer->start(kRefreshDelayMs);
}

void MainWindow::RefreshTick() {
    Run([this] {
        // Before any request, this is the start-up tick: the empty board.
        if (refreshRequests_ != 0) engine_->ShowStep(engine_->CurStep());
        else engine_->ClearWork();
    });
    // A file named on the command line comes in after the start-up tick,
    // which would otherwise clear it away again.
    startedUp_ = true;
    if (!pendingOpen_.isEmpty()) OpenAnyPath(std::exchange(pendingOpen_, QString()));
}

void MainWindow::WindowClicked() {
    Run([this] { engine_->ShowStep(engine_->CurStep()); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    // A click on the window's own surface, outside every control.  A label
    // passes its clicks on to the surface; they do not count.
    if (watched == centralWidget() && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && !centralWidget()->childAt(m->position().toPoint())) WindowClicked();
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::ShowBeside(QWidget* window, QSize wanted) {
    if (std::find(sideWindows_.begin(), sideWindows_.end(), window) == sideWindows_.end())
        sideWindows_.emplace_back(window);
    if (!window->isVisible()) {
        QList<QRect> taken;
        for (const QPointer<QWidget>& other : sideWindows_)
            if (other && other != window && other->isVisible()) taken << other->frameGeometry();
        PlaceBeside(window, this, wanted, taken);
    }
    window->show();
    window->raise();
}

void MainWindow::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    // The windows beside it keep their places beside it.
    const QPoint by = e->pos() - e->oldPos();
    if (by.isNull()) return;
    for (const QPointer<QWidget>& w : sideWindows_)
        if (w && w->isVisible()) w->move(w->pos() + by);
    // One pushed off the screen takes a free place again.
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    for (const QPointer<QWidget>& w : sideWindows_) {
        if (!w || !w->isVisible() || area.contains(w->frameGeometry())) continue;
        QList<QRect> taken;
        for (const QPointer<QWidget>& other : sideWindows_)
            if (other && other != w && other->isVisible()) taken << other->frameGeometry();
        PlaceBeside(w, this, w->size(), taken);
    }
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The board has the focus at start, ready for keyboard entry (and no
    // button is there for a stray Space to press).
    if (!e->spontaneous()) board->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    emit closed();
}

// "進": the left button steps, any other replays.
void MainWindow::StepPressed(Qt::MouseButton button) {
    Run([&] { button == Qt::LeftButton ? engine_->Step() : engine_->Replay(); });
}

void MainWindow::BoardPressed(QMouseEvent* e) {
    Run([&] { pointer_->Press(e->position().toPoint().x(), e->position().toPoint().y()); });
}

void MainWindow::BoardReleased(QMouseEvent* e) {
    Run([&] {
        pointer_->Release(e->button(), e->modifiers(), e->buttons(), e->position().toPoint().x(),
                          e->position().toPoint().y());
    });
}

bool MainWindow::BoardKey(QKeyEvent* e) {
    // 「?」 then a digit: 「なぜ？」 of that candidate of the framed cell.
    if (whyPending_) {
        whyPending_ = false;
        const int digit = DigitOfKey(e->key(), e->nativeScanCode());
        if (digit >= 1 && digit <= 9 && engine_->MarkCol() > 0) {
            analysis_->ExplainCandidate(CellIndex(engine_->MarkCol(), engine_->MarkRow()), digit);
            return true;
        }
    } else if (e->text() == QLatin1String("?")) {
        whyPending_ = true;
        return true;
    }
    bool taken = false;
    Run([&] { taken = keyboard_->Key(e->key(), e->modifiers(), e->nativeScanCode()); });
    return taken;
}

std::vector<int> MainWindow::CandidatesToAsk(int cell, int pointed) const {
    if (view_->content(cell).digit != 0) return {};
    if (pointed != 0) return {pointed};
    std::vector<int> digits;
    const std::string_view shown = view_->ListOnShow(cell);
    if (!shown.empty()) {
        for (char ch : shown) digits.push_back(ch - '0');
        return digits;
    }
    const analysis::Position seen = analysis::Normalised(InputOnShow(*engine_).shown);
    if (seen.digits[cell] == 0)
        for (int d = 1; d <= 9; ++d)
            if (seen.candidates[cell] & DigitBit(d)) digits.push_back(d);
    return digits;
}

QList<QAction*> MainWindow::CandidateMenuActions(int cell, int pointed, QObject* parent) {
    QList<QAction*> actions;
    for (int digit : CandidatesToAsk(cell, pointed)) {
        auto* ask = new QAction(tr("なぜ？（%1）").arg(digit), parent);
        ask->setToolTip(
            tr("%1 の %2 について、消せる理由か、解の数字であることを示します。").arg(CellNameText(cell)).arg(digit));
        connect(ask, &QAction::triggered, this, [this, cell, digit] { analysis_->ExplainCandidate(cell, digit); });
        actions << ask;
    }
    return actions;
}

void MainWindow::CandidateMenu(QPoint at, bool byKeyboard) {
    int cell = -1, pointed = 0;
    if (byKeyboard) {
        if (engine_->MarkCol() < 1) return;
        cell = CellIndex(engine_->MarkCol(), engine_->MarkRow());
        at = QPoint(layout_.CellLeft(engine_->MarkCol()) + layout_.CellW / 2,
                    layout_.CellTop(engine_->MarkRow()) + layout_.CellH / 2);
    } else {
        const std::optional<int> under = CellAt(layout_, at.x(), at.y());
        if (!under) return;
        cell = *under;
        // The digit of the list under the pointer, if any.
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter p(&probe);
        BoardPainter painter(p, QPointF(), view_->devicePixelRatio(), true);
        const QPoint device = (QPointF(at) * view_->devicePixelRatio()).toPoint();
        for (char ch : view_->ListOnShow(cell))
            if (painter.DigitBox(view_->CandidateBox(painter, cell, ch - '0'), view_->ShownListStyle(cell))
                    .adjusted(-2, -2, 2, 2)
                    .contains(device))
                pointed = ch - '0';
    }
    QMenu menu(board);
    menu.setObjectName(QStringLiteral("candidateMenu"));
    const QList<QAction*> actions = CandidateMenuActions(cell, pointed, &menu);
    if (actions.isEmpty()) return;
    menu.addActions(actions);
    menu.setToolTipsVisible(true);
    menu.exec(board->mapToGlobal(at));
}

void MainWindow::OpenAnyPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mzd")) files_->OpenProblemPath(path);
    else if (suffix == QLatin1String("mzt")) files_->OpenStepsPath(path);
    else text_->ImportPath(path);
}

void MainWindow::OpenAtStart(const QString& path) {
    if (startedUp_) OpenAnyPath(path);
    else pendingOpen_ = path;
}

void MainWindow::setSecondaryWindows(QWidget* versionDialog, QWidget* colourDialog, HelpWindow* help) {
    versionDialog_ = versionDialog;
    colourDialog_ = colourDialog;
    help_ = help;
}

void MainWindow::UseSettings(QSettings* settings) {
    settings_ = settings;
    if (!settings_) return;
    highlightAction->setChecked(settings_->value(kHighlightKey, false).toBool());
    diagonalsAction->setChecked(settings_->value(kDiagonalsKey, true).toBool());
    translations_.Use(
        words::LanguageFromCode(settings_->value(kLanguageKey).toString().toStdString()).value_or(Language::Japanese));
}

void MainWindow::SetLanguage(Language language) {
    translations_.Use(language);
    if (settings_) settings_->setValue(kLanguageKey, QString::fromLatin1(words::LanguageCode(language)));
}

void MainWindow::SetHighlightSameDigit(bool on) {
    view_->setHighlightSameDigit(on);
    board->update();
    if (settings_) settings_->setValue(kHighlightKey, on);
}

void MainWindow::SetShowDiagonals(bool on) {
    view_->setShowDiagonals(on);
    board->update();
    if (settings_) settings_->setValue(kDiagonalsKey, on);
}

void MainWindow::ShowColourDialog() { ShowModeless(colourDialog_); }
void MainWindow::ShowVersionDialog() { ShowModeless(versionDialog_); }

void MainWindow::ShowHelp() {
    if (help_) help_->Show(this, helpFile_, [this](QWidget* w, QSize wanted) { ShowBeside(w, wanted); });
}

}  // namespace masume
