// The main window: the two-row button bar, the menu, the board image with the
// file-name and memo fields, start-up, the deferred refresh and the handlers
// of every command.
//
// The widgets and handlers keep the names of the window's design, so that a
// reader can match them to it; the widgets are private (tests find them by
// their object names, which are the same).  Each handler is one line that
// calls the engine, the pointer editing or a file command.  The controls are
// built in qmat_build.cpp, the engine's screen is window_screen.cpp, the file
// commands are file_commands.cpp.
#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/controls.h"
#include "app/dialogs.h"
#include "engine/engine.h"
#include "files/puzzle_files.h"
#include "engine/puzzle_line.h"
#include "files/pencil_mark_grid.h"
#include "files/puzzle_reader.h"
#include "view/board_view.h"
#include "view/keyboard_editing.h"
#include "view/pointer_editing.h"

namespace masume {

class WindowScreen;
class HTMLHelps;
class HintWindow;
namespace analysis {
struct Hint;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // screenHeight chooses the layout; the program passes the real screen's.
    TForm1(Dialogs& dialogs, int screenHeight, QWidget* parent = nullptr);
    ~TForm1() override;

    Engine& engine() { return *engine_; }
    const Engine& engine() const { return *engine_; }
    BoardView& view() { return *view_; }
    const PointerEditor& pointer() const { return *pointer_; }
    Dialogs& dialogs() { return dialogs_; }
    const Layout& layout() const { return layout_; }

    // Runs a command; a failure inside it is shown by the error report and
    // the program goes on.  The board image is repainted afterwards.
    void Run(const std::function<void()>& command);

    // The deferred refresh of the dialogs: count CloseCount up and write it
    // into Edit1.
    void RequestRefresh();

    int CloseCount() const { return CloseCount_; }
    const QString& HelpFile() const { return HelpFile_; }
    // Names (without folder) of the problem and step files last opened; the
    // save dialogs propose them.
    const QString& DataFileName() const { return DataFileName_; }
    const QString& StepFileName() const { return StepFileName_; }

    // A file named on the command line (.mzd, .mzt, or a text form such as
    // .sdk and .ss): opened once the window is up, after the start-up tick.
    void OpenAtStart(const QString& path);

    // The windows that the menu shows, and help; created at start-up after
    // this window.
    void setSecondaryWindows(QWidget* form2, QWidget* form3, HTMLHelps* helps);

    // The second line of the step display.
    void SetStepLine(const QString& line);
    QString stepLine() const { return stepLine_; }
    // The board on show as text, row by row, for assistive technology.
    QString BoardText() const;

public slots:
    void F1create();
    void FormClick();
    void Edit1Change();
    void Timer1Timer();
    void BitBtn1Click();
    void Exit3Click();
    void Exit4Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void Bb2MouseDown(Qt::MouseButton button);
    void Image1mouseDown(QMouseEvent* e);
    void Image1mouseUP(QMouseEvent* e);
    void OpenFile1();
    void Savefile1();
    void OpenFile2();
    void Savefile2();
    void ColorClick();
    void About1Click();
    void HelpClick();
    // The analysis menu (analysis_commands.cpp).
    void HintClick();
    void ApplyHintClick();
    void CountClick();
    // The edit menu and the new items of the problem-file menu
    // (text_commands.cpp, output_commands.cpp).
    void PasteClick();
    void CopyClick();
    void CopyCandidatesClick();
    void ImportClick();
    void PrintClick();
    void SaveImageClick();

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // A key on the board image, while it has the focus; true when it was the
    // board's.
    bool Image1KeyDown(QKeyEvent* e);
    void closeEvent(QCloseEvent* e) override;

private:
    friend class WindowScreen;

    void BuildControls();
    void BuildMenu();
    // File commands: the whole file is read and checked before the work is
    // touched, and a save replaces the old file only once it is complete.
    template <typename Record, typename Read>
    void OpenChecked(const FileDialogSpec& spec, QString& fileName, Read read,
                     const std::function<void(const Record&)>& take);
    template <typename Record, typename Read>
    void OpenPath(const QString& path, QString& fileName, Read read, const std::function<void(const Record&)>& take);
    void TakeProblemFile(const Problem& problem);
    void TakeStepFile(const StepRecord& record);
    void OpenProblemPath(const QString& path);
    void OpenStepPath(const QString& path);
    // Puzzles as text (text_commands.cpp): a puzzle read from a text taken in
    // as a problem file is; a text file imported; a file named at start.
    void TakePuzzleText(const TextPuzzle& puzzle);
    void ImportPath(const QString& path);
    void OpenAnyPath(const QString& path);
    void SaveChecked(const FileDialogSpec& spec, bool showFullPath,
                     const std::function<std::string(const std::string& memoCp932)>& build);
    void RefuseFile(const QString& path, int line, const QString& what);
    FileDialogSpec Spec(const char* title, const char* suffix, const QString& proposed) const;
    // The hint window, made when first needed, and a hint shown in it.
    HintWindow& Hints();
    void ShowHint(const analysis::Hint& hint, const QString& prefix);

    // The controls, under their design names.
    QWidget* ControlBar1;        // the button bar
    QPushButton* BitBtn1;        // 終了
    StepButton* BitBtn2;         // 進: acts on the mouse press
    QPushButton* BitBtn3;        // ｸﾘｱ
    QPushButton* BitBtn4;        // 戻
    QPushButton* BitBtn5;        // 初期化
    QPushButton* BitBtn6;        // 最初
    QPushButton* BitBtn7;        // ﾁｪｯｸ
    QPushButton* BitBtn8;        // 開く (problem file)
    QPushButton* BitBtn9;        // 保存 (problem file)
    QFrame* Panel1;              // the mode panel
    QLabel* Label2;              // ﾓｰﾄﾞ
    QRadioButton* RadioButton1;  // B
    QRadioButton* RadioButton2;  // X
    QPlainTextEdit* Memo1;       // the step display, read-only, two lines
    BoardImage* Image1;          // the board image
    QLabel* Label1;              // ﾌｧｲﾙ名：
    QLineEdit* Edit2;            // the file name, read-only
    QLabel* Label3;              // メモ：
    QLineEdit* Edit3;            // the memo
    QLineEdit* Edit1;            // hidden; its change arms the refresh
    QTimer* Timer1;              // the deferred refresh
    QMenuBar* MainMenu1;
    QMenu* Exit1;     // Dataファイル(&F): the problem-file menu
    QAction* Exit2;   //   開く(&O): open a problem file (OpenFile1)
    QAction* Save1;   //   保存(&S): save a problem file (Savefile1)
    QAction* Exit3;   //   終了(&Q)
    QMenu* T1;        // 手順ﾌｧｲﾙ(&T): the step-file menu
    QAction* Open1;   //   開く(&O): open a step file (OpenFile2)
    QAction* Save2;   //   保存(&S): save a step file (Savefile2)
    QAction* Exit4;   //   終了(&Q)
    QAction* C1;      // 文字色(&C): the colour dialog, itself a command
    QMenu* Help1;     // ヘルプ(&H)
    QAction* S1;      //   説明(&S): help
    QAction* About1;  //   ﾊﾞｰｼﾞｮﾝ情報(&V): the version form
    // Added beside the design, after 文字色:
    QMenu* AnalysisMenu;            // 解析(&A)
    QAction* HintAction;            //   ヒント(&H): the next logical step, shown
    QAction* ApplyHintAction;       //   ヒントを適用(&A): the next logical step, recorded
    QAction* CountAction;           //   解の個数(&U): the solution count
    QMenu* EditMenu;                // 編集(&E), after 手順ﾌｧｲﾙ
    QAction* PasteAction;           //   問題を貼り付け(&P): a puzzle from the clipboard
    QAction* CopyAction;            //   問題をコピー(&C): the step on show as an 81-character line
    QAction* CopyCandidatesAction;  //   候補付きでコピー(&K): as a pencil-mark grid
    QAction* ImportAction;          // Dataファイル: 読み込み(&I)…: a puzzle from a text file
    QAction* PrintAction;           // Dataファイル: 印刷(&P)…
    QAction* SaveImageAction;       // Dataファイル: 画像として保存(&G)…

    int CloseCount_ = 0;
    QString HelpFile_;
    QString DataFileName_;
    QString StepFileName_;

    Dialogs& dialogs_;
    Layout layout_;
    std::unique_ptr<BoardView> view_;
    std::unique_ptr<WindowScreen> screen_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PointerEditor> pointer_;
    std::unique_ptr<KeyboardEditor> keyboard_;
    QString pendingOpen_;  // a file named at start, until the start-up tick
    bool startedUp_ = false;
    QString stepLine_;
    QWidget* form2_ = nullptr;
    QWidget* form3_ = nullptr;
    HTMLHelps* helps_ = nullptr;
    HintWindow* hintWindow_ = nullptr;
};

}  // namespace masume
