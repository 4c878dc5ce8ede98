// Building the main window's controls and menu, with their texts, tooltips,
// names and handlers.  Sizes and places come later, from the layout metrics
// (F1create).
#include <QPlainTextEdit>
#include <utility>

#include "app/button_icons.h"
#include "app/memo_line.h"
#include "app/qmat.h"
#include "view/fonts.h"

namespace masume {

// Builds the window's controls from the outside in: the teal client area, the button bar with its
// mode panel and memo, then the board and the text fields. Each widget gets a parent, so Qt
// deletes it together with the window and no delete is needed here. A new control has to come
// after its parent and before its connect call at the end.
void TForm1::BuildControls() {
    setWindowTitle(QStringLiteral("マスメ（数独）　Masume.exe　Ver 1.31 2006.7"));
    setFont(UiFont(12, true));
    // Qt::CustomizeWindowHint turns off the default set of title bar hints, so just the hints
    // listed here apply. No maximise hint is among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setAccessibleName(QStringLiteral("Form1"));
    // A child widget paints its palette's Window colour only with auto fill on; without it the
    // teal set below would not show.
    client->setAutoFillBackground(true);
    QPalette teal = client->palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));  // clTeal, behind the controls
    client->setPalette(teal);
    setCentralWidget(client);
    // The form's eventFilter sees the client area's events before the client does. The filter
    // covers this one widget and not its children; a child's mouse event gets there only if the
    // child leaves it unhandled and it propagates to the client.
    client->installEventFilter(this);

    ControlBar1 = new QWidget(client);
    ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
    ControlBar1->setAccessibleName(QStringLiteral("ボタン列"));
    ControlBar1->setAutoFillBackground(true);
    QPalette silver = ControlBar1->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    ControlBar1->setPalette(silver);
    // Mouse events on the bar that no control takes stop here. Without this they would go on to
    // the client, whose events the form filters, and a click between two buttons would look like a
    // click beside the board.
    ControlBar1->setAttribute(Qt::WA_NoMousePropagation);

    // Makes one push button as a child of ControlBar1, so the bar has to exist before the first
    // call. An empty tip, as for BitBtn9, BitBtn8, BitBtn6 and BitBtn4, leaves the button without
    // a tooltip.
    auto button = [&](const char* name, const QString& text, ButtonPicture icon, const QString& tip) {
        auto* b = new QPushButton(ButtonIcon(icon), text, ControlBar1);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        return b;
    };
    BitBtn1 = button("BitBtn1", QStringLiteral("終了"), ButtonPicture::Quit, QStringLiteral("終了します。"));
    BitBtn3 = button("BitBtn3", QStringLiteral("ｸﾘｱ"), ButtonPicture::Clear,
                     QStringLiteral("作業データを全クリアーします。"));
    BitBtn5 = button("BitBtn5", QStringLiteral("初期化"), ButtonPicture::Confirm,
                     QStringLiteral("手動入力データーを確定します。"));
    BitBtn7 = button("BitBtn7", QStringLiteral("ﾁｪｯｸ"), ButtonPicture::Check, QStringLiteral("結果を確認します。"));
    BitBtn9 = button("BitBtn9", QStringLiteral("保存"), ButtonPicture::Save, QString());
    BitBtn8 = button("BitBtn8", QStringLiteral("開く"), ButtonPicture::Open, QString());
    BitBtn6 = button("BitBtn6", QStringLiteral("最初"), ButtonPicture::First, QString());
    BitBtn4 = button("BitBtn4", QStringLiteral("戻"), ButtonPicture::Back, QString());
    // Made without the helper, which creates plain push buttons: this one is a StepButton, and its
    // mousePressed signal is what gets connected below. Without a focus policy, pressing it leaves
    // the keyboard focus where it was, for example on the board.
    BitBtn2 = new StepButton(ButtonIcon(ButtonPicture::Step), QStringLiteral("進"), ControlBar1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setFocusPolicy(Qt::NoFocus);

    Panel1 = new QFrame(ControlBar1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAccessibleName(QStringLiteral("ﾓｰﾄﾞ"));
    Label2 = new QLabel(QStringLiteral("ﾓｰﾄﾞ"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    RadioButton1 = new QRadioButton(QStringLiteral("B"), Panel1);
    RadioButton2 = new QRadioButton(QStringLiteral("X"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // Radio buttons with the same parent exclude each other, so both have to stay children of
    // Panel1: checking one then clears the other. The form starts in mode B.
    RadioButton1->setChecked(true);
    RadioButton1->setAccessibleName(QStringLiteral("ﾓｰﾄﾞ B（ﾍﾞｰｼｯｸ）"));
    RadioButton2->setAccessibleName(QStringLiteral("ﾓｰﾄﾞ X（対角線あり）"));
    const QString modeTip = QStringLiteral("問題種類を設定します。（ﾍﾞｰｼｯｸ、X別）");
    // The casts give the list a single element type. A range for over a braced list of differing
    // pointer types does not compile.
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2)})
        w->setToolTip(modeTip);

    // A read-only two-line memo, so that assistive technology reads its text.
    Memo1 = new QPlainTextEdit(ControlBar1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("ｽﾃｯﾌﾟ表示"));
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With wrapping and both scroll bars off, a line wider than the memo is cut off at the edge
    // instead of running on into a further line.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
    Memo1->document()->setDocumentMargin(1);
    // QPlainTextEdit has no alignment setter of its own, so the centring goes through the
    // document's default text option. What is read here is a copy: it is changed and written back,
    // which keeps the option's other settings.
    QTextOption centred = Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo1->document()->setDefaultTextOption(centred);
    SetStepLine(QString());

    Image1 = new BoardImage(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("盤面"));
    // The lambda calls BoardText each time it is invoked, so the description is that of the board
    // at that moment and not of the board at building time.
    Image1->setDescriber([this] { return BoardText(); });
    // The board takes the focus by a click or by Tab, for keyboard entry.
    Image1->setFocusPolicy(Qt::StrongFocus);
    Image1->setKeyHandler([this](QKeyEvent* e) { return Image1KeyDown(e); });

    // Changes only the text colour. The fill behind the text is the client's teal, which the label
    // inherits through its palette as a child of the client.
    auto fieldLabel = [&](const QString& text) {
        auto* l = new QLabel(text, client);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        return l;
    };
    Label1 = fieldLabel(QStringLiteral("ﾌｧｲﾙ名："));
    Label3 = fieldLabel(QStringLiteral("メモ："));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit2 = new QLineEdit(client);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    Edit2->setAccessibleName(QStringLiteral("ﾌｧｲﾙ名"));
    Edit3 = new QLineEdit(client);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setAccessibleName(QStringLiteral("メモ"));
    // Edit3 owns the validator and deletes it. A QLineEdit applies its validator to what the user
    // types or pastes, not to setText, so code that sets the memo has to bring the text into form
    // itself.
    Edit3->setValidator(new MemoValidator(Edit3));
    // The captions hold no & and so give no shortcut key; the buddy link still tells assistive
    // technology which label belongs to which field.
    Label1->setBuddy(Edit2);
    Label3->setBuddy(Edit3);

    // A hidden field that serves as a trigger. textChanged is emitted for changes made by code
    // too, but only if the text really differs, so setting the same text again does not call
    // Edit1Change.
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Edit1"));
    Edit1->hide();

    // Neither started nor given an interval here. Timer1Timer runs from the event loop once other
    // code starts the timer.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // The connections come last, so that no value set while building, such as the first text of
    // Edit1, runs a handler on a half-built form.
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TForm1::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TForm1::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TForm1::BitBtn9Click);
    // Connected to the press and not to clicked: the handler runs as soon as the mouse button goes
    // down, before it is released.
    connect(BitBtn2, &StepButton::mousePressed, this, &TForm1::Bb2MouseDown);
    connect(Image1, &BoardImage::pressed, this, &TForm1::Image1mouseDown);
    connect(Image1, &BoardImage::released, this, &TForm1::Image1mouseUP);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

// Builds the menu bar from left to right; the order of the calls is the order on screen. menuBar()
// creates the bar on its first call and the window owns it. Each addAction call also connects the
// item to its handler, so there is no separate block of connections as in BuildControls. No
// control made there is used here.
void TForm1::BuildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Exit1 = MainMenu1->addMenu(QStringLiteral("Dataファイル(&F)"));
    // The member names do not tell the role: Exit1 is the whole data file menu and Exit2 its open
    // item. The items that quit are Exit3 and Exit4.
    Exit2 = Exit1->addAction(QStringLiteral("開く(&O)"), this, &TForm1::OpenFile1);
    Save1 = Exit1->addAction(QStringLiteral("保存(&S)"), this, &TForm1::Savefile1);
    Exit1->addSeparator();
    ImportAction = Exit1->addAction(QStringLiteral("読み込み(&I)…"), this, &TForm1::ImportClick);
    PrintAction = Exit1->addAction(QStringLiteral("印刷(&P)…"), this, &TForm1::PrintClick);
    SaveImageAction = Exit1->addAction(QStringLiteral("画像として保存(&G)…"), this, &TForm1::SaveImageClick);
    Exit1->addSeparator();
    Exit3 = Exit1->addAction(QStringLiteral("終了(&Q)"), this, &TForm1::Exit3Click);
    T1 = MainMenu1->addMenu(QStringLiteral("手順ﾌｧｲﾙ(&T)"));
    // The same captions as in the first menu, but other handlers: this menu works through
    // OpenFile2 and Savefile2, the first one through OpenFile1 and Savefile1.
    Open1 = T1->addAction(QStringLiteral("開く(&O)"), this, &TForm1::OpenFile2);
    Save2 = T1->addAction(QStringLiteral("保存(&S)"), this, &TForm1::Savefile2);
    T1->addSeparator();
    // Has a handler of its own beside Exit3Click, so a change to quitting from the menu concerns
    // both.
    Exit4 = T1->addAction(QStringLiteral("終了(&Q)"), this, &TForm1::Exit4Click);
    EditMenu = MainMenu1->addMenu(QStringLiteral("編集(&E)"));
    PasteAction = EditMenu->addAction(QStringLiteral("問題を貼り付け(&P)"), this, &TForm1::PasteClick);
    // The standard key of the platform, Ctrl+V on Windows and Linux. While the memo field Edit3
    // has the focus it claims this key first, so the text is pasted into the memo and PasteClick
    // does not run.
    PasteAction->setShortcut(QKeySequence::Paste);
    CopyAction = EditMenu->addAction(QStringLiteral("問題をコピー(&C)"), this, &TForm1::CopyClick);
    CopyAction->setShortcut(QKeySequence::Copy);
    CopyCandidatesAction =
        EditMenu->addAction(QStringLiteral("候補付きでコピー(&K)"), this, &TForm1::CopyCandidatesClick);
    // An action placed directly in the bar, without a menu below it: choosing it runs ColorClick
    // at once.
    C1 = MainMenu1->addAction(QStringLiteral("文字色(&C)"), this, &TForm1::ColorClick);
    AnalysisMenu = MainMenu1->addMenu(QStringLiteral("解析(&A)"));
    HintAction = AnalysisMenu->addAction(QStringLiteral("ヒント(&H)"), this, &TForm1::HintClick);
    HintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    ApplyHintAction = AnalysisMenu->addAction(QStringLiteral("ヒントを適用(&A)"), this, &TForm1::ApplyHintClick);
    ApplyHintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    CountAction = AnalysisMenu->addAction(QStringLiteral("解の個数(&U)"), this, &TForm1::CountClick);
    CountAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    Help1 = MainMenu1->addMenu(QStringLiteral("ヘルプ(&H)"));
    S1 = Help1->addAction(QStringLiteral("説明(&S)"), this, &TForm1::HelpClick);
    Help1->addSeparator();
    About1 = Help1->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&V)"), this, &TForm1::About1Click);
    // Every menu and item under its design name, so that it can be found by it.
    const std::pair<QObject*, const char*> names[] = {{Exit1, "Exit1"},
                                                      {Exit2, "Exit2"},
                                                      {Save1, "Save1"},
                                                      {Exit3, "Exit3"},
                                                      {T1, "T1"},
                                                      {Open1, "Open1"},
                                                      {Save2, "Save2"},
                                                      {Exit4, "Exit4"},
                                                      {C1, "C1"},
                                                      {Help1, "Help1"},
                                                      {S1, "S1"},
                                                      {About1, "About1"},
                                                      {AnalysisMenu, "AnalysisMenu"},
                                                      {HintAction, "HintAction"},
                                                      {ApplyHintAction, "ApplyHintAction"},
                                                      {CountAction, "CountAction"},
                                                      {EditMenu, "EditMenu"},
                                                      {PasteAction, "PasteAction"},
                                                      {CopyAction, "CopyAction"},
                                                      {CopyCandidatesAction, "CopyCandidatesAction"},
                                                      {ImportAction, "ImportAction"},
                                                      {PrintAction, "PrintAction"},
                                                      {SaveImageAction, "SaveImageAction"}};
    // The table copies the pointers, so it has to stand after the last addMenu and addAction call.
    // Its QObject pointers let menus and actions share one loop. A new item needs a row of its own
    // to get a name; MainMenu1 has none because it was named above.
    for (const auto& [object, name] : names) object->setObjectName(QString::fromLatin1(name));
}

}  // namespace masume
