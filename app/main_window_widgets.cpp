// The main window's actions, menus and widgets with their texts, tooltips
// and object names; their places and sizes from the layout metrics; and the
// connections of every control to its handler.
#include <QActionGroup>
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
#include "app/path_commands.h"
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

void MainWindow::CreateActions() {
    namespace n = object_names;
    auto action = [this](const char* name) { return Named(new QAction(this), name); };
    openProblemAction = action(n::kOpenProblemAction);
    saveProblemAction = action(n::kSaveProblemAction);
    newPuzzleAction = action(n::kNewPuzzleAction);
    newPuzzleAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    bookletAction = action(n::kBookletAction);
    importAction = action(n::kImportAction);
    printAction = action(n::kPrintAction);
    saveImageAction = action(n::kSaveImageAction);
    quitAction = action(n::kQuitAction);
    openStepsAction = action(n::kOpenStepsAction);
    saveStepsAction = action(n::kSaveStepsAction);
    stepsQuitAction = action(n::kStepsQuitAction);
    pasteAction = action(n::kPasteAction);
    pasteAction->setShortcut(QKeySequence::Paste);
    copyAction = action(n::kCopyAction);
    copyAction->setShortcut(QKeySequence::Copy);
    copyCandidatesAction = action(n::kCopyCandidatesAction);
    highlightAction = action(n::kHighlightAction);
    highlightAction->setCheckable(true);
    highlightAction->setChecked(false);
    diagonalsAction = action(n::kDiagonalsAction);
    diagonalsAction->setCheckable(true);
    diagonalsAction->setChecked(true);
    confirmAction = action(n::kConfirmAction);
    confirmAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    stepAction = action(n::kStepAction);
    stepAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    replayAction = action(n::kReplayAction);
    replayAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right));
    backAction = action(n::kBackAction);
    backAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    firstAction = action(n::kFirstAction);
    firstAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    coloursAction = action(n::kColoursAction);
    hintAction = action(n::kHintAction);
    hintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    applyHintAction = action(n::kApplyHintAction);
    applyHintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    countAction = action(n::kCountAction);
    countAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    continueAction = action(n::kContinueAction);
    continueAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    difficultyAction = action(n::kDifficultyAction);
    difficultyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Ctrl+L, for the list of steps: Ctrl+P is printing's in most programs.
    pathAction = action(n::kPathAction);
    pathAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    helpAction = action(n::kHelpAction);
    // Each language named in its own words, whatever the language on show.
    japaneseAction = action(n::kJapaneseAction);
    englishAction = action(n::kEnglishAction);
    auto* languages = new QActionGroup(this);
    for (QAction* a : {japaneseAction, englishAction}) {
        a->setCheckable(true);
        languages->addAction(a);
    }
    japaneseAction->setChecked(true);
    versionAction = action(n::kVersionAction);
}

void MainWindow::CreateMenus() {
    namespace n = object_names;
    QMenuBar* bar = Named(menuBar(), n::kMenuBar);
    problemMenu = Named(bar->addMenu(QString()), n::kProblemMenu);
    problemMenu->addActions({openProblemAction, saveProblemAction});
    problemMenu->addSeparator();
    problemMenu->addActions({newPuzzleAction, importAction, printAction, bookletAction, saveImageAction});
    problemMenu->addSeparator();
    problemMenu->addAction(quitAction);
    stepsMenu = Named(bar->addMenu(QString()), n::kStepsMenu);
    stepsMenu->addActions({openStepsAction, saveStepsAction});
    // The stepping through the record, for the keyboard.
    stepsMenu->addSeparator();
    stepsMenu->addActions({confirmAction, stepAction, replayAction, backAction, firstAction});
    stepsMenu->addSeparator();
    stepsMenu->addAction(stepsQuitAction);
    editMenu = Named(bar->addMenu(QString()), n::kEditMenu);
    editMenu->addActions({pasteAction, copyAction, copyCandidatesAction});
    viewMenu = Named(bar->addMenu(QString()), n::kViewMenu);
    viewMenu->addActions({highlightAction, diagonalsAction});
    viewMenu->addSeparator();
    languageMenu = Named(viewMenu->addMenu(QString()), n::kLanguageMenu);
    languageMenu->addActions({japaneseAction, englishAction});
    bar->addAction(coloursAction);
    analysisMenu = Named(bar->addMenu(QString()), n::kAnalysisMenu);
    analysisMenu->addActions({hintAction, applyHintAction, countAction, difficultyAction, pathAction});
    analysisMenu->addSeparator();
    analysisMenu->addAction(continueAction);
    helpMenu = Named(bar->addMenu(QString()), n::kHelpMenu);
    helpMenu->addAction(helpAction);
    helpMenu->addSeparator();
    helpMenu->addAction(versionAction);
}

void MainWindow::CreateWidgets() {
    namespace n = object_names;
    setObjectName(QString::fromLatin1(n::kMainWindow));
    setWindowIcon(QIcon(QStringLiteral(":/icons/masume.png")));
    setFont(UiFont(12, true));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setAccessibleName(QString::fromLatin1(n::kMainWindow));
    client->setAutoFillBackground(true);
    QPalette teal = client->palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));  // clTeal, behind the controls
    client->setPalette(teal);
    setCentralWidget(client);
    client->installEventFilter(this);

    buttonBar = Named(new QWidget(client), n::kButtonBar);
    buttonBar->setAutoFillBackground(true);
    QPalette silver = buttonBar->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    buttonBar->setPalette(silver);
    buttonBar->setAttribute(Qt::WA_NoMousePropagation);

    auto button = [&](const char* name, ButtonPicture icon) {
        return Named(new QPushButton(ButtonIcon(icon), QString(), buttonBar), name);
    };
    quitButton = button(n::kQuitButton, ButtonPicture::Quit);
    clearButton = button(n::kClearButton, ButtonPicture::Clear);
    confirmButton = button(n::kConfirmButton, ButtonPicture::Confirm);
    checkButton = button(n::kCheckButton, ButtonPicture::Check);
    saveButton = button(n::kSaveButton, ButtonPicture::Save);
    openButton = button(n::kOpenButton, ButtonPicture::Open);
    firstButton = button(n::kFirstButton, ButtonPicture::First);
    backButton = button(n::kBackButton, ButtonPicture::Back);
    stepButton = Named(new StepButton(ButtonIcon(ButtonPicture::Step), QString(), buttonBar), n::kStepButton);
    stepButton->setFocusPolicy(Qt::NoFocus);

    modePanel = Named(new QFrame(buttonBar), n::kModePanel);
    modePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    modeLabel = Named(new QLabel(modePanel), n::kModeLabel);
    basicMode = Named(new QRadioButton(QStringLiteral("B"), modePanel), n::kBasicMode);
    xMode = Named(new QRadioButton(QStringLiteral("X"), modePanel), n::kXMode);
    basicMode->setChecked(true);

    // A read-only two-line text, so that assistive technology reads it.
    stepDisplay = Named(new QPlainTextEdit(buttonBar), n::kStepDisplay);
    stepDisplay->setReadOnly(true);
    stepDisplay->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    stepDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stepDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stepDisplay->setLineWrapMode(QPlainTextEdit::NoWrap);
    stepDisplay->setContextMenuPolicy(Qt::NoContextMenu);
    // Read by assistive technology through its text, but no stop of the Tab
    // order: it would hold the focus without showing it.
    stepDisplay->setFocusPolicy(Qt::NoFocus);
    stepDisplay->document()->setDocumentMargin(1);
    QTextOption centred = stepDisplay->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    stepDisplay->document()->setDefaultTextOption(centred);

    board = Named(new BoardImage(client), n::kBoard);
    board->setDescriber([this] { return BoardText(); });
    // The board takes the focus by a click or by Tab, for keyboard entry.
    board->setFocusPolicy(Qt::StrongFocus);
    board->setKeyHandler([this](QKeyEvent* e) { return BoardKey(e); });

    auto fieldLabel = [&](const char* name) {
        auto* l = Named(new QLabel(client), name);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        return l;
    };
    fileNameLabel = fieldLabel(n::kFileNameLabel);
    memoLabel = fieldLabel(n::kMemoLabel);
    fileNameField = Named(new QLineEdit(client), n::kFileNameField);
    fileNameField->setReadOnly(true);
    memoField = Named(new QLineEdit(client), n::kMemoField);
    memoField->setValidator(new MemoValidator(memoField));
    memoField->setMaxLength(kMemoMaxLength);
    fileNameLabel->setBuddy(fileNameField);
    memoLabel->setBuddy(memoField);

    refreshTimer = Named(new QTimer(this), n::kRefreshTimer);
    refreshTimer->setSingleShot(true);

    busyNote = new BusyNote(client);
    RetranslateUi();
}

void MainWindow::PlaceWidgets() {
    const WindowSizes s = WindowSizes::For(layout_);
    const QSize inner = InnerSize(s.outerWidth, s.outerHeight, true);
    const int clientW = inner.width();
    const int clientH = inner.height();
    centralWidget()->setFixedSize(clientW, clientH);
    buttonBar->setGeometry(0, 0, clientW, kBarHeight);
    // Each row left to right, 2 pixels apart.
    const int pitch = s.buttonWidth + 2;
    int x = 2;
    for (QWidget* w : {static_cast<QWidget*>(quitButton), static_cast<QWidget*>(clearButton),
                       static_cast<QWidget*>(confirmButton)}) {
        w->setGeometry(x, 2, s.buttonWidth, kButtonHeight);
        x += pitch;
    }
    modePanel->setGeometry(x, 2, s.panelWidth, kButtonHeight);
    modeLabel->setGeometry(6, 0, 40, kButtonHeight);
    basicMode->setGeometry(54, 0, 48, kButtonHeight);
    xMode->setGeometry(104, 0, 48, kButtonHeight);
    checkButton->setGeometry(x + s.panelWidth + 2, 2, s.buttonWidth, kButtonHeight);
    x = 2;
    for (QWidget* w :
         {static_cast<QWidget*>(saveButton), static_cast<QWidget*>(openButton), static_cast<QWidget*>(firstButton),
          static_cast<QWidget*>(backButton), static_cast<QWidget*>(stepDisplay), static_cast<QWidget*>(stepButton)}) {
        w->setGeometry(x, s.row2Top, s.buttonWidth, kButtonHeight);
        x += pitch;
    }
    board->setGeometry(0, kBarHeight, clientW, clientH - kBarHeight);

    fileNameField->setGeometry(s.edit2Left, s.fieldTop, s.edit2Width, kFieldHeight);
    PlaceFieldLabels();
    memoField->setGeometry(s.edit3Left, s.fieldTop, s.edit3Width, kFieldHeight);
    // The fields lie over the lower part of the board image.
    for (QWidget* w : {static_cast<QWidget*>(fileNameLabel), static_cast<QWidget*>(fileNameField),
                       static_cast<QWidget*>(memoLabel), static_cast<QWidget*>(memoField)})
        w->raise();
    setFixedSize(clientW, clientH + menuBar()->sizeHint().height());
    // The busy note: over the lower middle of the grid.
    const QSize note(240, 36);
    busyNote->setGeometry(layout_.GridLeft + (9 * layout_.CellW - note.width()) / 2,
                          kBarHeight + layout_.GridBottom() - note.height() - 8, note.width(), note.height());
}

void MainWindow::PlaceFieldLabels() {
    const WindowSizes s = WindowSizes::For(layout_);
    fileNameLabel->setGeometry(s.label1Left, s.labelTop, s.edit2Left - s.label1Left - 2, kFieldHeight - 6);
    // The memo's label ends at its field; a label of another language that
    // is longer starts further left, into the gap after the file name.
    const int needed = memoLabel->fontMetrics().horizontalAdvance(memoLabel->text());
    const int left = std::max(std::min(s.label3Left, s.edit3Left - needed), s.edit2Left + s.edit2Width + 4);
    memoLabel->setGeometry(left, s.labelTop, s.edit3Left - left, kFieldHeight - 6);
}

void MainWindow::ConnectSignals() {
    auto onClick = [this](QPushButton* b, auto handler) { connect(b, &QPushButton::clicked, this, handler); };
    auto onTrigger = [this](QAction* a, auto handler) { connect(a, &QAction::triggered, this, handler); };
    Engine& e = *engine_;

    onClick(quitButton, [this] { close(); });
    onClick(clearButton, [this, &e] { Run([&e] { e.Clear(); }); });
    onClick(confirmButton, [this, &e] { Run([&e] { e.Confirm(); }); });
    onClick(checkButton, [this, &e] { Run([&e] { e.CheckAnswer(); }); });
    onClick(saveButton, [this] { files_->SaveProblem(); });
    onClick(openButton, [this] { files_->OpenProblem(); });
    onClick(firstButton, [this, &e] { Run([&e] { e.First(); }); });
    onClick(backButton, [this, &e] { Run([&e] { e.Back(); }); });
    connect(stepButton, &StepButton::mousePressed, this, &MainWindow::StepPressed);
    // The buttons show the engine's mode and ask it to change.
    connect(basicMode, &QRadioButton::toggled, this, [this, &e](bool on) {
        if (on) Run([&e] { e.SetMode(false); });
    });
    connect(xMode, &QRadioButton::toggled, this, [this, &e](bool on) {
        if (on) Run([&e] { e.SetMode(true); });
    });
    connect(board, &BoardImage::pressed, this, &MainWindow::BoardPressed);
    connect(board, &BoardImage::released, this, &MainWindow::BoardReleased);
    connect(board, &BoardImage::menuAsked, this, &MainWindow::CandidateMenu);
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
    connect(highlightAction, &QAction::toggled, this, &MainWindow::SetHighlightSameDigit);
    connect(diagonalsAction, &QAction::toggled, this, &MainWindow::SetShowDiagonals);
    onTrigger(confirmAction, [this, &e] { Run([&e] { e.Confirm(); }); });
    onTrigger(stepAction, [this] { StepPressed(Qt::LeftButton); });
    onTrigger(replayAction, [this] { StepPressed(Qt::RightButton); });
    onTrigger(backAction, [this, &e] { Run([&e] { e.Back(); }); });
    onTrigger(firstAction, [this, &e] { Run([&e] { e.First(); }); });
    onTrigger(coloursAction, [this] { ShowColourDialog(); });
    onTrigger(hintAction, [this] { analysis_->ShowHint(); });
    onTrigger(applyHintAction, [this] { analysis_->ApplyHint(); });
    onTrigger(countAction, [this] { analysis_->CountSolutions(); });
    onTrigger(difficultyAction, [this] { analysis_->ShowDifficulty(); });
    onTrigger(pathAction, [this] { path_->ShowPath(); });
    onTrigger(continueAction, [this] {
        analysis_->ContinueFromBoard();
        files_->ForgetFileNames();
    });
    onTrigger(helpAction, [this] { ShowHelp(); });
    onTrigger(versionAction, [this] { ShowVersionDialog(); });
    onTrigger(japaneseAction, [this] { SetLanguage(Language::Japanese); });
    onTrigger(englishAction, [this] { SetLanguage(Language::English); });
}

}  // namespace masume
