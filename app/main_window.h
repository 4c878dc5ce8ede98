// The main window: a two-row button bar, the menu, the board image with the
// file-name and memo fields below the grid, start-up and the deferred
// redraw of the board.
//
// Every command's own work is done by the engine (engine/engine.h), the
// pointer and keyboard editing (view/) or a command class of its own
// (file_commands.h, text_commands.h, analysis_commands.h,
// output_commands.h); the window only binds them to its controls, and each
// handler is one line.  The widgets keep, as their object names, the names
// of the form design they were first laid out in (object_names.h).
#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/command_context.h"
#include "app/controls.h"
#include "app/dialogs.h"
#include "app/translation.h"
#include "engine/engine.h"
#include "view/board_view.h"
#include "view/keyboard_editing.h"
#include "view/pointer_editing.h"

class QSettings;

namespace masume {

class WindowScreen;
class HelpWindow;
class AnalysisRunner;
class BusyNote;
class FileCommands;
class TextCommands;
class AnalysisCommands;
class OutputCommands;
class GenerateCommands;
class PathCommands;

class MainWindow : public QMainWindow, public CommandContext {
    Q_OBJECT
public:
    // screenHeight chooses the layout; the program passes the real screen's.
    MainWindow(Dialogs& dialogs, int screenHeight, QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- CommandContext ------------------------------------------------------
    Engine& engine() override { return *engine_; }
    BoardView& view() override { return *view_; }
    Dialogs& dialogs() override { return dialogs_; }
    QWidget* mainWindow() override { return this; }
    void ShowBeside(QWidget* window, QSize wanted) override;
    QString memo() const override { return memoField->text(); }
    void setMemo(const QString& memo) override { memoField->setText(memo); }
    QString fileName() const override { return fileNameField->text(); }
    void setFileName(const QString& name) override { fileNameField->setText(name); }
    void Run(const std::function<void()>& command) override;
    void UpdateBoard() override { board->update(); }

    const Engine& engine() const { return *engine_; }
    const Layout& layout() const { return layout_; }
    const PointerEditor& pointer() const { return *pointer_; }
    FileCommands& files() { return *files_; }
    AnalysisCommands& analysis() { return *analysis_; }
    PathCommands& paths() { return *path_; }
    // The analysis running off the GUI thread, and its busy note.
    AnalysisRunner& analysisRunner() { return *runner_; }

    // The deferred redraw asked for by the dialogs' OK: the board is redrawn
    // in the current colours at the next tick of the refresh timer, 100 ms
    // after the first request; requests before that tick share it.
    void RequestRefresh();
    // How many times a redraw has been asked for since start-up.
    int refreshRequests() const { return refreshRequests_; }
    // A click on the window's own surface, outside every control: the step
    // on show is redrawn.
    void WindowClicked();

    // The help file's path, fixed at start-up: Masume.chm in the folder the
    // program was started from.
    const QString& helpFile() const { return helpFile_; }

    // A file named on the command line (.mzd, .mzt, or a text form such as
    // .sdk and .ss): opened once the window is up, after the start-up tick.
    void OpenAtStart(const QString& path);

    // The windows that the menu shows, and help; made at start-up after
    // this window.
    void setSecondaryWindows(QWidget* versionDialog, QWidget* colourDialog, HelpWindow* help);
    // Where the 表示 menu's options are remembered between runs (none: they
    // start at their defaults and are not kept).  The program passes Qt's
    // settings of the user.
    void UseSettings(QSettings* settings);
    // The 表示 menu's options.
    void SetHighlightSameDigit(bool on);
    void SetShowDiagonals(bool on);
    // The language of every window, at once; remembered in the settings.
    void SetLanguage(Language language);
    void ShowVersionDialog();
    void ShowColourDialog();
    void ShowHelp();

    // The second line of the step display.
    void SetStepLine(const QString& line);
    QString stepLine() const { return stepLine_; }
    // The board on show as text, row by row, for assistive technology.
    QString BoardText() const;

    // 「なぜ？」 on the board: the candidates a menu on `cell` offers to ask
    // about, the one under the pointer alone when there is one (pointed, 0
    // for none), else every candidate of the cell (its list on show, or the
    // analysis's where it shows none); none for a filled cell.
    std::vector<int> CandidatesToAsk(int cell, int pointed) const;
    // The menu's actions for them, each asking 「なぜ？」 of its digit.
    QList<QAction*> CandidateMenuActions(int cell, int pointed, QObject* parent);

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    friend class WindowScreen;

    // The constructor's parts, in order (main_window_widgets.cpp).
    void CreateActions();
    void CreateMenus();
    void CreateWidgets();
    void ConnectSignals();
    // Places and sizes the widgets from the layout metrics.
    void PlaceWidgets();
    // The labels of the file-name and memo fields, each as wide as its text needs.
    void PlaceFieldLabels();
    // Sets every text in the language on show (main_window_texts.cpp).
    void RetranslateUi();
    // Creates the engine and the editing on the board surface, and fills the
    // surface grey until the first tick shows the empty board.
    void StartWork();

    void StepPressed(Qt::MouseButton button);
    void BoardPressed(QMouseEvent* e);
    void BoardReleased(QMouseEvent* e);
    bool BoardKey(QKeyEvent* e);
    // A right click on a cell (at: layout pixels), or the menu key on the
    // framed cell: the 「なぜ？」 menu.
    void CandidateMenu(QPoint at, bool byKeyboard);
    void RefreshTick();
    void OpenAnyPath(const QString& path);

    // The button bar.
    QWidget* buttonBar;
    QPushButton* quitButton;     // 終了
    StepButton* stepButton;      // 進: acts on the mouse press
    QPushButton* clearButton;    // ｸﾘｱ
    QPushButton* backButton;     // 戻
    QPushButton* confirmButton;  // 初期化
    QPushButton* firstButton;    // 最初
    QPushButton* checkButton;    // ﾁｪｯｸ
    QPushButton* openButton;     // 開く (problem file)
    QPushButton* saveButton;     // 保存 (problem file)
    QFrame* modePanel;
    QLabel* modeLabel;            // ﾓｰﾄﾞ
    QRadioButton* basicMode;      // B
    QRadioButton* xMode;          // X
    QPlainTextEdit* stepDisplay;  // read-only, two lines
    // The board and the fields below it.
    BoardImage* board;
    QLabel* fileNameLabel;     // ﾌｧｲﾙ名：
    QLineEdit* fileNameField;  // read-only
    QLabel* memoLabel;         // メモ：
    QLineEdit* memoField;
    QTimer* refreshTimer;
    BusyNote* busyNote;  // over the board while the analysis is busy

    // The menu.
    QMenu* problemMenu;  // Dataファイル(&F)
    QAction* openProblemAction;
    QAction* saveProblemAction;
    QAction* newPuzzleAction;
    QAction* bookletAction;
    QAction* importAction;
    QAction* printAction;
    QAction* saveImageAction;
    QAction* quitAction;
    QMenu* stepsMenu;  // 手順ﾌｧｲﾙ(&T)
    QAction* openStepsAction;
    QAction* saveStepsAction;
    QAction* stepsQuitAction;
    QMenu* editMenu;  // 編集(&E)
    QAction* pasteAction;
    QAction* copyAction;
    QAction* copyCandidatesAction;
    QMenu* viewMenu;           // 表示(&V)
    QAction* highlightAction;  // 同じ数字を強調(&S): checkable, off at first
    QAction* diagonalsAction;  // 対角線を表示(&D): checkable, on at first
    QMenu* languageMenu;       // 言語 / Language
    QAction* japaneseAction;   // 日本語: checked at first
    QAction* englishAction;    // English
    // The stepping commands from the keyboard, in the step-file menu: each
    // does what a press on its button does, and is enabled exactly when that
    // button is.
    QAction* confirmAction;  // 初期化: Ctrl+Return
    QAction* stepAction;     // 進: Ctrl+Right
    QAction* replayAction;   // 進 with the right button: Ctrl+Shift+Right
    QAction* backAction;     // 戻: Ctrl+Left
    QAction* firstAction;    // 最初: Ctrl+Home
    QAction* coloursAction;  // 文字色(&C): the menu-bar entry is itself the command
    QMenu* analysisMenu;     // 解析(&A)
    QAction* hintAction;
    QAction* applyHintAction;
    QAction* countAction;
    QAction* continueAction;
    QAction* difficultyAction;
    QAction* pathAction;  // 解答手順: Ctrl+L
    QMenu* helpMenu;      // ヘルプ(&H)
    QAction* helpAction;
    QAction* versionAction;

    Dialogs& dialogs_;
    Translations translations_;
    Layout layout_;
    std::unique_ptr<BoardView> view_;
    std::unique_ptr<WindowScreen> screen_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PointerEditor> pointer_;
    std::unique_ptr<KeyboardEditor> keyboard_;
    std::unique_ptr<AnalysisRunner> runner_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<TextCommands> text_;
    std::unique_ptr<AnalysisCommands> analysis_;
    // 「?」 typed on the board: the next digit asks 「なぜ？」 of that candidate
    // of the framed cell.
    bool whyPending_ = false;
    std::unique_ptr<OutputCommands> output_;
    std::unique_ptr<GenerateCommands> generate_;
    std::unique_ptr<PathCommands> path_;

    int refreshRequests_ = 0;
    QString helpFile_;
    QString pendingOpen_;  // a file named at start, until the start-up tick
    bool startedUp_ = false;
    QString stepLine_;
    QWidget* versionDialog_ = nullptr;
    QWidget* colourDialog_ = nullptr;
    HelpWindow* help_ = nullptr;
    // The windows shown beside this one, which move with it.
    std::vector<QPointer<QWidget>> sideWindows_;
    QSettings* settings_ = nullptr;
};

}  // namespace masume
