// The main window's actions, menus and widgets with their texts, tooltips
// and object names; their places and sizes from the layout metrics; and the
// connections of every control to its handler.
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <utility>

#include "app/analysis_commands.h"
#include "app/analysis_runner.h"
#include "app/button_icons.h"
#include "app/file_commands.h"
#include "app/generate_commands.h"
#include "app/main_window.h"
#include "app/memo_line.h"
#include "app/object_names.h"
#include "app/output_commands.h"
#include "app/text_commands.h"
#include "app/window_geometry.h"
#include "view/fonts.h"

namespace masume {

namespace {

// The buttons are 34 pixels high; the bar holds two rows of them, the second
// at 40.
constexpr int kButtonHeight = 34;
// This comes to 40 + 34 + 2 = 76: the top of the second row, one button's height and a 2-pixel
// margin below it. PlaceWidgets takes the row's real top from WindowSizes::row2Top, so the 40 here
// has to agree with it or the second row is cut off or leaves a gap.
constexpr int kBarHeight = 40 + kButtonHeight + 2;
constexpr int kFieldHeight = 21;

// Returns the same pointer with its own type, so that a widget can be created, named and stored in
// its member in a single expression.
template <typename T>
T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

}  // namespace

// Must run before CreateMenus and ConnectSignals, which use these pointers. The letter after each
// & is the item's access key and has to stay unique within its menu: the problem menu, for
// example, uses O, S, N, I, P, B, G and Q.
void MainWindow::CreateActions() {
    namespace n = object_names;
    // The window is the parent of each action and deletes it. Adding an action to a menu later
    // does not pass on that ownership.
    auto action = [this](const QString& text, const char* name) { return Named(new QAction(text, this), name); };
    openProblemAction = action(QStringLiteral("開く(&O)"), n::kOpenProblemAction);
    saveProblemAction = action(QStringLiteral("保存(&S)"), n::kSaveProblemAction);
    newPuzzleAction = action(QStringLiteral("新しい問題(&N)…"), n::kNewPuzzleAction);
    newPuzzleAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    bookletAction = action(QStringLiteral("問題集を印刷(&B)…"), n::kBookletAction);
    importAction = action(QStringLiteral("読み込み(&I)…"), n::kImportAction);
    printAction = action(QStringLiteral("印刷(&P)…"), n::kPrintAction);
    saveImageAction = action(QStringLiteral("画像として保存(&G)…"), n::kSaveImageAction);
    quitAction = action(QStringLiteral("終了(&Q)"), n::kQuitAction);
    openStepsAction = action(QStringLiteral("開く(&O)"), n::kOpenStepsAction);
    saveStepsAction = action(QStringLiteral("保存(&S)"), n::kSaveStepsAction);
    stepsQuitAction = action(QStringLiteral("終了(&Q)"), n::kStepsQuitAction);
    pasteAction = action(QStringLiteral("問題を貼り付け(&P)"), n::kPasteAction);
    // The standard key takes the platform's own binding for paste. While the memo field has the
    // focus, the line edit claims the key for itself, so the text goes into the memo and this
    // action does not run.
    pasteAction->setShortcut(QKeySequence::Paste);
    copyAction = action(QStringLiteral("問題をコピー(&C)"), n::kCopyAction);
    copyAction->setShortcut(QKeySequence::Copy);
    copyCandidatesAction = action(QStringLiteral("候補付きでコピー(&K)"), n::kCopyCandidatesAction);
    highlightAction = action(QStringLiteral("同じ数字を強調(&S)"), n::kHighlightAction);
    highlightAction->setCheckable(true);
    highlightAction->setChecked(false);
    diagonalsAction = action(QStringLiteral("対角線を表示(&D)"), n::kDiagonalsAction);
    diagonalsAction->setCheckable(true);
    // Set before ConnectSignals has joined toggled to SetShowDiagonals, so this tick by itself
    // does not call the setter; whatever draws the diagonals must start out switched on as well.
    diagonalsAction->setChecked(true);
    stepAction = action(QStringLiteral("進(&N)"), n::kStepAction);
    stepAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    replayAction = action(QStringLiteral("記録を再生(&R)"), n::kReplayAction);
    replayAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right));
    backAction = action(QStringLiteral("戻(&B)"), n::kBackAction);
    backAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    firstAction = action(QStringLiteral("最初(&F)"), n::kFirstAction);
    firstAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    coloursAction = action(QStringLiteral("文字色(&C)"), n::kColoursAction);
    hintAction = action(QStringLiteral("ヒント(&H)"), n::kHintAction);
    hintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    applyHintAction = action(QStringLiteral("ヒントを適用(&A)"), n::kApplyHintAction);
    applyHintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    countAction = action(QStringLiteral("解の個数(&U)"), n::kCountAction);
    countAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    continueAction = action(QStringLiteral("盤面から続ける(&R)"), n::kContinueAction);
    continueAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    difficultyAction = action(QStringLiteral("難易度(&D)"), n::kDifficultyAction);
    difficultyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    helpAction = action(QStringLiteral("説明(&S)"), n::kHelpAction);
    versionAction = action(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&V)"), n::kVersionAction);
}

// Fills the menu bar from the actions made before. It has to be done before PlaceWidgets, which
// reads the bar's size hint for the window's height.
void MainWindow::CreateMenus() {
    namespace n = object_names;
    QMenuBar* bar = Named(menuBar(), n::kMenuBar);
    problemMenu = Named(bar->addMenu(QStringLiteral("Dataファイル(&F)")), n::kProblemMenu);
    problemMenu->addActions({openProblemAction, saveProblemAction});
    problemMenu->addSeparator();
    problemMenu->addActions({newPuzzleAction, importAction, printAction, bookletAction, saveImageAction});
    problemMenu->addSeparator();
    problemMenu->addAction(quitAction);
    stepsMenu = Named(bar->addMenu(QStringLiteral("手順ﾌｧｲﾙ(&T)")), n::kStepsMenu);
    stepsMenu->addActions({openStepsAction, saveStepsAction});
    // The stepping through the record, for the keyboard.
    stepsMenu->addSeparator();
    stepsMenu->addActions({stepAction, replayAction, backAction, firstAction});
    stepsMenu->addSeparator();
    // A second quit action of its own rather than quitAction again, since each entry carries its
    // own object name; both are connected to close().
    stepsMenu->addAction(stepsQuitAction);
    editMenu = Named(bar->addMenu(QStringLiteral("編集(&E)")), n::kEditMenu);
    editMenu->addActions({pasteAction, copyAction, copyCandidatesAction});
    viewMenu = Named(bar->addMenu(QStringLiteral("表示(&V)")), n::kViewMenu);
    viewMenu->addActions({highlightAction, diagonalsAction});
    bar->addAction(coloursAction);
    analysisMenu = Named(bar->addMenu(QStringLiteral("解析(&A)")), n::kAnalysisMenu);
    analysisMenu->addActions({hintAction, applyHintAction, countAction, difficultyAction});
    analysisMenu->addSeparator();
    analysisMenu->addAction(continueAction);
    helpMenu = Named(bar->addMenu(QStringLiteral("ヘルプ(&H)")), n::kHelpMenu);
    helpMenu->addAction(helpAction);
    helpMenu->addSeparator();
    helpMenu->addAction(versionAction);
}

// Creates the widgets without placing them; their geometry comes from PlaceWidgets. Each has a
// parent, so Qt deletes it with the window. Creation order matters twice: Tab visits the controls
// in that order, and of two overlapping siblings the later one lies on top.
void MainWindow::CreateWidgets() {
    namespace n = object_names;
    setObjectName(QString::fromLatin1(n::kMainWindow));
    setWindowTitle(QStringLiteral("マスメ（数独）　Masume.exe　Ver 1.31 2006.7"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/masume.png")));
    setFont(UiFont(12, true));
    // CustomizeWindowHint switches off the default title-bar hints, so just the ones listed
    // remain. There is no maximise button, which fits the fixed size set in PlaceWidgets. Changing
    // the flags hides a window that is already visible, so this belongs before the first show.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setAccessibleName(QString::fromLatin1(n::kMainWindow));
    // A plain child widget does not paint its own background unless this is on; without it the
    // teal palette below would have no effect.
    client->setAutoFillBackground(true);
    QPalette teal = client->palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));  // clTeal, behind the controls
    client->setPalette(teal);
    setCentralWidget(client);
    // Events delivered to the client widget pass through MainWindow::eventFilter first. That is
    // how a click beside the controls can be noticed without a widget class of its own.
    client->installEventFilter(this);

    buttonBar = Named(new QWidget(client), n::kButtonBar);
    buttonBar->setAccessibleName(QStringLiteral("ボタン列"));
    buttonBar->setAutoFillBackground(true);
    QPalette silver = buttonBar->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    buttonBar->setPalette(silver);
    // A click on the bar's bare surface would otherwise travel up to the client widget and reach
    // the event filter as if the window's own surface had been clicked.
    buttonBar->setAttribute(Qt::WA_NoMousePropagation);

    // Makes a button on the bar. An empty tip, as for save, open, first and back, means that no
    // tooltip appears.
    auto button = [&](const char* name, const QString& text, ButtonPicture icon, const QString& tip) {
        auto* b = Named(new QPushButton(ButtonIcon(icon), text, buttonBar), name);
        b->setToolTip(tip);
        return b;
    };
    quitButton = button(n::kQuitButton, QStringLiteral("終了"), ButtonPicture::Quit, QStringLiteral("終了します。"));
    clearButton = button(n::kClearButton, QStringLiteral("ｸﾘｱ"), ButtonPicture::Clear,
                         QStringLiteral("作業データを全クリアーします。"));
    confirmButton = button(n::kConfirmButton, QStringLiteral("初期化"), ButtonPicture::Confirm,
                           QStringLiteral("手動入力データーを確定します。"));
    checkButton =
        button(n::kCheckButton, QStringLiteral("ﾁｪｯｸ"), ButtonPicture::Check, QStringLiteral("結果を確認します。"));
    saveButton = button(n::kSaveButton, QStringLiteral("保存"), ButtonPicture::Save, QString());
    openButton = button(n::kOpenButton, QStringLiteral("開く"), ButtonPicture::Open, QString());
    firstButton = button(n::kFirstButton, QStringLiteral("最初"), ButtonPicture::First, QString());
    backButton = button(n::kBackButton, QStringLiteral("戻"), ButtonPicture::Back, QString());
    stepButton =
        Named(new StepButton(ButtonIcon(ButtonPicture::Step), QStringLiteral("進"), buttonBar), n::kStepButton);
    // Pressing the button leaves the focus where it was, so keyboard entry on the board can go on
    // between steps.
    stepButton->setFocusPolicy(Qt::NoFocus);

    modePanel = Named(new QFrame(buttonBar), n::kModePanel);
    modePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    modePanel->setAccessibleName(QStringLiteral("ﾓｰﾄﾞ"));
    modeLabel = Named(new QLabel(QStringLiteral("ﾓｰﾄﾞ"), modePanel), n::kModeLabel);
    // The two radio buttons exclude each other because they share modePanel as their parent;
    // moving one to another parent would let both be on.
    basicMode = Named(new QRadioButton(QStringLiteral("B"), modePanel), n::kBasicMode);
    xMode = Named(new QRadioButton(QStringLiteral("X"), modePanel), n::kXMode);
    // Nothing is connected to toggled yet, so this shows B without calling the engine's SetMode.
    basicMode->setChecked(true);
    basicMode->setAccessibleName(QStringLiteral("ﾓｰﾄﾞ B（ﾍﾞｰｼｯｸ）"));
    xMode->setAccessibleName(QStringLiteral("ﾓｰﾄﾞ X（対角線あり）"));
    const QString modeTip = QStringLiteral("問題種類を設定します。（ﾍﾞｰｼｯｸ、X別）");
    for (QWidget* w : {static_cast<QWidget*>(modePanel), static_cast<QWidget*>(modeLabel),
                       static_cast<QWidget*>(basicMode), static_cast<QWidget*>(xMode)})
        w->setToolTip(modeTip);

    // A read-only two-line text, so that assistive technology reads it.
    stepDisplay = Named(new QPlainTextEdit(buttonBar), n::kStepDisplay);
    stepDisplay->setAccessibleName(QStringLiteral("ｽﾃｯﾌﾟ表示"));
    stepDisplay->setReadOnly(true);
    stepDisplay->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // With the scroll bars off and no wrapping, text that does not fit is cut off rather than
    // pushing the two lines about. The document margin is reduced to 1 below so that both lines
    // have more of the 34-pixel height.
    stepDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stepDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stepDisplay->setLineWrapMode(QPlainTextEdit::NoWrap);
    stepDisplay->setContextMenuPolicy(Qt::NoContextMenu);
    stepDisplay->document()->setDocumentMargin(1);
    // The option is a copy, so it has to be handed back to the document after the change. As the
    // document's default it centres each line, not just the paragraph that exists now.
    QTextOption centred = stepDisplay->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    stepDisplay->document()->setDefaultTextOption(centred);
    SetStepLine(QString());

    board = Named(new BoardImage(client), n::kBoard);
    board->setAccessibleName(QStringLiteral("盤面"));
    board->setDescriber([this] { return BoardText(); });
    // The board takes the focus by a click or by Tab, for keyboard entry.
    board->setFocusPolicy(Qt::StrongFocus);
    board->setKeyHandler([this](QKeyEvent* e) { return BoardKey(e); });

    // Makes a label with white text. It inherits the client's teal as its background colour, and
    // the fill keeps the text readable, since the label lies over the board image.
    auto fieldLabel = [&](const QString& text, const char* name) {
        auto* l = Named(new QLabel(text, client), name);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        return l;
    };
    fileNameLabel = fieldLabel(QStringLiteral("ﾌｧｲﾙ名："), n::kFileNameLabel);
    memoLabel = fieldLabel(QStringLiteral("メモ："), n::kMemoLabel);
    fileNameField = Named(new QLineEdit(client), n::kFileNameField);
    fileNameField->setReadOnly(true);
    fileNameField->setAccessibleName(QStringLiteral("ﾌｧｲﾙ名"));
    memoField = Named(new QLineEdit(client), n::kMemoField);
    memoField->setAccessibleName(QStringLiteral("メモ"));
    // setValidator does not take ownership, so memoField is made the parent and deletes it. The
    // validator accepts every text but rewrites it one character for one: "a", tab, "b" comes out
    // as "a b", with the length and so the cursor position unchanged.
    memoField->setValidator(new MemoValidator(memoField));
    // The label texts hold no & key, so the buddy adds no shortcut; it ties each label to its
    // field for assistive technology.
    fileNameLabel->setBuddy(fileNameField);
    memoLabel->setBuddy(memoField);

    refreshTimer = Named(new QTimer(this), n::kRefreshTimer);
    // Each start gives one timeout and so one RefreshTick; a repeating timer would go on calling
    // it.
    refreshTimer->setSingleShot(true);

    // Created after the board, so it is stacked above it. PlaceWidgets later raises the file-name
    // and memo widgets, which puts those above the note where they overlap.
    busyNote = new BusyNote(client);
}

// Needs the widgets and the filled menu bar. Positions are relative to each widget's parent: the
// bar for the buttons, modePanel for its label and radio buttons, and the client for the board,
// the fields and the busy note.
void MainWindow::PlaceWidgets() {
    const WindowSizes s = WindowSizes::For(layout_);
    const QSize inner = InnerSize(s.outerWidth, s.outerHeight, true);
    const int clientW = inner.width();
    const int clientH = inner.height();
    centralWidget()->setFixedSize(clientW, clientH);
    buttonBar->setGeometry(0, 0, clientW, kBarHeight);
    // Each row left to right, 2 pixels apart.
    const int pitch = s.buttonWidth + 2;
    // With a button width of 80 the pitch is 82, so the three buttons start at 2, 84 and 166. The
    // loop leaves x at 248, where the mode panel goes; x is not moved on past the panel, so the
    // check button adds the panel's width itself.
    int x = 2;
    for (QWidget* w : {static_cast<QWidget*>(quitButton), static_cast<QWidget*>(clearButton),
                       static_cast<QWidget*>(confirmButton)}) {
        w->setGeometry(x, 2, s.buttonWidth, kButtonHeight);
        x += pitch;
    }
    modePanel->setGeometry(x, 2, s.panelWidth, kButtonHeight);
    // These are offsets inside the panel: the label spans 6 to 46, B 54 to 102 and X 104 to 152. A
    // panelWidth below 152 would clip the X button.
    modeLabel->setGeometry(6, 0, 40, kButtonHeight);
    basicMode->setGeometry(54, 0, 48, kButtonHeight);
    xMode->setGeometry(104, 0, 48, kButtonHeight);
    checkButton->setGeometry(x + s.panelWidth + 2, 2, s.buttonWidth, kButtonHeight);
    // The second row starts again at the left edge with six equal slots. The step display takes
    // the fifth at a button's width, so for a width of 80 it starts at 2 + 4 * 82 = 330 and the
    // step button at 412.
    x = 2;
    for (QWidget* w :
         {static_cast<QWidget*>(saveButton), static_cast<QWidget*>(openButton), static_cast<QWidget*>(firstButton),
          static_cast<QWidget*>(backButton), static_cast<QWidget*>(stepDisplay), static_cast<QWidget*>(stepButton)}) {
        w->setGeometry(x, s.row2Top, s.buttonWidth, kButtonHeight);
        x += pitch;
    }
    // The board fills the client from the bar down and starts at x = 0, so a horizontal position
    // on the board is the same on the client, while a vertical one needs kBarHeight added.
    board->setGeometry(0, kBarHeight, clientW, clientH - kBarHeight);
    // The label ends 2 pixels before its field and is 21 - 6 = 15 pixels high.
    fileNameLabel->setGeometry(s.label1Left, s.labelTop, s.edit2Left - s.label1Left - 2, kFieldHeight - 6);
    fileNameField->setGeometry(s.edit2Left, s.fieldTop, s.edit2Width, kFieldHeight);
    memoLabel->setGeometry(s.label3Left, s.labelTop, s.edit3Left - s.label3Left, kFieldHeight - 6);
    memoField->setGeometry(s.edit3Left, s.fieldTop, s.edit3Width, kFieldHeight);
    // The fields lie over the lower part of the board image.
    for (QWidget* w : {static_cast<QWidget*>(fileNameLabel), static_cast<QWidget*>(fileNameField),
                       static_cast<QWidget*>(memoLabel), static_cast<QWidget*>(memoField)})
        w->raise();
    // The window's size includes the menu bar but not the frame, so the menu's height is added to
    // the client's: a client height of 600 with a menu of 20 gives 620. Leaving it out would make
    // the window too short for the fixed-size central widget.
    setFixedSize(clientW, clientH + menuBar()->sizeHint().height());
    // The busy note: over the lower middle of the grid.
    const QSize note(240, 36);
    // Centred on the nine columns: with cells 40 wide, (360 - 240) / 2 puts it 60 pixels right of
    // the grid's left edge. Its bottom edge is 8 pixels above the grid's; kBarHeight turns the
    // board's vertical position into the client's.
    busyNote->setGeometry(layout_.GridLeft + (9 * layout_.CellW - note.width()) / 2,
                          kBarHeight + layout_.GridBottom() - note.height() - 8, note.width(), note.height());
}

// Joins each control to its handler. A button and a menu entry for the same command get the same
// call, so a change to one has to be made to the other too.
void MainWindow::ConnectSignals() {
    // Passing the window as the context object makes Qt drop the connection when the window is
    // destroyed, so a handler cannot run on a dead window.
    auto onClick = [this](QPushButton* b, auto handler) { connect(b, &QPushButton::clicked, this, handler); };
    auto onTrigger = [this](QAction* a, auto handler) { connect(a, &QAction::triggered, this, handler); };
    // engine_ must already be set here. The handlers below keep this reference, so replacing the
    // engine later would leave them pointing at the old one. The command objects such as files_
    // are looked up through the window at each call and may be created afterwards.
    Engine& e = *engine_;

    // close() goes through closeEvent, the same way as the title bar's close button.
    onClick(quitButton, [this] { close(); });
    onClick(clearButton, [this, &e] { Run([&e] { e.Clear(); }); });
    onClick(confirmButton, [this, &e] { Run([&e] { e.Confirm(); }); });
    onClick(checkButton, [this, &e] { Run([&e] { e.CheckAnswer(); }); });
    onClick(saveButton, [this] { files_->SaveProblem(); });
    onClick(openButton, [this] { files_->OpenProblem(); });
    onClick(firstButton, [this, &e] { Run([&e] { e.First(); }); });
    onClick(backButton, [this, &e] { Run([&e] { e.Back(); }); });
    // The signal hands the mouse button on to StepPressed, which the ordinary clicked signal could
    // not do.
    connect(stepButton, &StepButton::mousePressed, this, &MainWindow::StepPressed);
    // The buttons show the engine's mode and ask it to change.
    connect(basicMode, &QRadioButton::toggled, this, [this, &e](bool on) {
        // A change from B to X makes both buttons emit toggled: B with false, X with true. The
        // test lets just the one switched on set the mode. toggled also fires when code checks a
        // button, so merely showing the engine's mode would call SetMode again unless signals are
        // blocked.
        if (on) Run([&e] { e.SetMode(false); });
    });
    connect(xMode, &QRadioButton::toggled, this, [this, &e](bool on) {
        if (on) Run([&e] { e.SetMode(true); });
    });
    connect(board, &BoardImage::pressed, this, &MainWindow::BoardPressed);
    connect(board, &BoardImage::released, this, &MainWindow::BoardReleased);
    connect(refreshTimer, &QTimer::timeout, this, &MainWindow::RefreshTick);

    onTrigger(openProblemAction, [this] { files_->OpenProblem(); });
    onTrigger(saveProblemAction, [this] { files_->SaveProblem(); });
    onTrigger(newPuzzleAction, [this] { generate_->NewPuzzle(); });
    onTrigger(bookletAction, [this] { generate_->PrintBooklet(); });
    onTrigger(importAction, [this] { text_->Import(); });
    onTrigger(printAction, [this] { output_->Print(); });
    onTrigger(saveImageAction, [this] { output_->SaveImage(); });
    onTrigger(quitAction, [this] { close(); });
    onTrigger(openStepsAction, [this] { files_->OpenSteps(); });
    onTrigger(saveStepsAction, [this] { files_->SaveSteps(); });
    onTrigger(stepsQuitAction, [this] { close(); });
    onTrigger(pasteAction, [this] { text_->Paste(); });
    onTrigger(copyAction, [this] { text_->Copy(); });
    onTrigger(copyCandidatesAction, [this] { text_->CopyWithCandidates(); });
    // toggled is used instead of triggered, so a setChecked from code, such as one restoring a
    // remembered option, reaches the setter as well as a click does. Setting the value it already
    // has emits nothing.
    connect(highlightAction, &QAction::toggled, this, &MainWindow::SetHighlightSameDigit);
    connect(diagonalsAction, &QAction::toggled, this, &MainWindow::SetShowDiagonals);
    // The keyboard commands pass the mouse button they stand for, so both ways of stepping run
    // through StepPressed and cannot drift apart.
    onTrigger(stepAction, [this] { StepPressed(Qt::LeftButton); });
    onTrigger(replayAction, [this] { StepPressed(Qt::RightButton); });
    onTrigger(backAction, [this, &e] { Run([&e] { e.Back(); }); });
    onTrigger(firstAction, [this, &e] { Run([&e] { e.First(); }); });
    onTrigger(coloursAction, [this] { ShowColourDialog(); });
    onTrigger(hintAction, [this] { analysis_->ShowHint(); });
    onTrigger(applyHintAction, [this] { analysis_->ApplyHint(); });
    onTrigger(countAction, [this] { analysis_->CountSolutions(); });
    onTrigger(difficultyAction, [this] { analysis_->ShowDifficulty(); });
    // Two command objects act in turn: the puzzle is first carried on from the board, then files_
    // drops its file names. No result of the first call is looked at, so the names are dropped
    // whenever it returns.
    onTrigger(continueAction, [this] {
        analysis_->ContinueFromBoard();
        files_->ForgetFileNames();
    });
    onTrigger(helpAction, [this] { ShowHelp(); });
    onTrigger(versionAction, [this] { ShowVersionDialog(); });
}

}  // namespace masume
