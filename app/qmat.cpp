#include "app/qmat.h"

#include <QApplication>
#include <QDir>
#include <exception>

#include "app/button_icons.h"
#include "app/htmlhelps.h"
#include "app/memo_line.h"
#include "app/window_geometry.h"
#include "view/board_screen.h"

namespace masume {

// The engine's door to this window: drawing goes to the board view, the
// controls and messages to the window's widgets.
class WindowScreen : public BoardScreen {
public:
    WindowScreen(TForm1& form, BoardView& view) : BoardScreen(view), form_(form) {}

    void DrawBoard() override {
        BoardScreen::DrawBoard();
        form_.Image1->update();
    }
    void DrawFrame(int c, int r) override {
        BoardScreen::DrawFrame(c, r);
        form_.Image1->update();
    }
    void DrawDigit(int c, int r, int d, DigitKind k) override {
        BoardScreen::DrawDigit(c, r, d, k);
        form_.Image1->update();
    }
    void DrawCands(int c, int r, std::string_view t, CandKind k) override {
        BoardScreen::DrawCands(c, r, t, k);
        form_.Image1->update();
    }
    void Enable(Command c, bool on) override {
        switch (c) {
            case Command::Step: form_.BitBtn2->setEnabled(on); break;
            case Command::Back: form_.BitBtn4->setEnabled(on); break;
            case Command::Confirm: form_.BitBtn5->setEnabled(on); break;
            case Command::First: form_.BitBtn6->setEnabled(on); break;
            case Command::Check: form_.BitBtn7->setEnabled(on); break;
            case Command::Save: form_.BitBtn9->setEnabled(on); break;
            case Command::SaveProblem: form_.Save1->setEnabled(on); break;
            case Command::SaveSteps: form_.Save2->setEnabled(on); break;
            case Command::ModeB: form_.RadioButton1->setEnabled(on); break;
        }
    }
    void SetStepLine(std::string_view t) override {
        form_.SetStepLine(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    }
    bool XMode() const override { return form_.RadioButton2->isChecked(); }
    void ClearFields() override {
        form_.Edit2->clear();
        form_.Edit3->clear();
    }
    void Message(std::string_view t) override {
        form_.Image1->update();  // the box shows over the board as drawn so far
        form_.dialogs().Message(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    }
    void Beep() override { form_.dialogs().Beep(); }

private:
    TForm1& form_;
};

namespace {

constexpr int kButtonHeight = 34;
constexpr int kBarHeight = 40 + kButtonHeight + 2;
constexpr int kFieldHeight = 21;

QFont WindowFont() {
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(12);
    f.setBold(true);
    return f;
}

}  // namespace
}  // namespace masume

static void InitIconResource() { Q_INIT_RESOURCE(icon); }

namespace masume {

TForm1::TForm1(Dialogs& dialogs, int screenHeight, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs) {
    // Before any widget exists: Qt keeps an accessible object once made.
    InstallBoardAccessibility();
    InitIconResource();
    setWindowIcon(QIcon(QStringLiteral(":/icons/masume.png")));
    layout_.ScreenH = screenHeight;
    buildControls();
    buildMenu();
    // As designed, the timer runs from the start: its first tick shows the
    // empty board.
    Timer1->start(100);
    F1create();
    move(365, 124);
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
    setWindowTitle(QStringLiteral("マスメ（数独）　Masume.exe　Ver 1.31 2006.7"));
    setFont(WindowFont());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setAccessibleName(QStringLiteral("Form1"));
    client->setAutoFillBackground(true);
    QPalette teal = client->palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));  // clTeal, behind the controls
    client->setPalette(teal);
    setCentralWidget(client);
    client->installEventFilter(this);

    ControlBar1 = new QWidget(client);
    ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
    ControlBar1->setAccessibleName(QStringLiteral("ボタン列"));
    ControlBar1->setAutoFillBackground(true);
    QPalette silver = ControlBar1->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    ControlBar1->setPalette(silver);
    ControlBar1->setAttribute(Qt::WA_NoMousePropagation);

    auto button = [&](const char* name, const QString& text, ButtonPicture icon, const QString& tip) {
        auto* b = new QPushButton(ButtonIcon(icon), text, ControlBar1);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        return b;
    };
    BitBtn1 = button("BitBtn1", QStringLiteral("終了"), ButtonPicture::Quit,
                     QStringLiteral("終了します。"));
    BitBtn3 = button("BitBtn3", QStringLiteral("ｸﾘｱ"), ButtonPicture::Clear,
                     QStringLiteral("作業データを全クリアーします。"));
    BitBtn5 = button("BitBtn5", QStringLiteral("初期化"), ButtonPicture::Confirm,
                     QStringLiteral("手動入力データーを確定します。"));
    BitBtn7 = button("BitBtn7", QStringLiteral("ﾁｪｯｸ"), ButtonPicture::Check,
                     QStringLiteral("結果を確認します。"));
    BitBtn9 = button("BitBtn9", QStringLiteral("保存"), ButtonPicture::Save, QString());
    BitBtn8 = button("BitBtn8", QStringLiteral("開く"), ButtonPicture::Open, QString());
    BitBtn6 = button("BitBtn6", QStringLiteral("最初"), ButtonPicture::First, QString());
    BitBtn4 = button("BitBtn4", QStringLiteral("戻"), ButtonPicture::Back, QString());
    BitBtn2 = new StepButton(ButtonIcon(ButtonPicture::Step), QStringLiteral("進"), ControlBar1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setFocusPolicy(Qt::NoFocus);

    Panel1 = new QFrame(ControlBar1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAccessibleName(QStringLiteral("ﾓｰﾄﾞ"));
    Label2 = new QLabel(QStringLiteral("ﾓｰﾄﾞ"), Panel1);
    RadioButton1 = new QRadioButton(QStringLiteral("B"), Panel1);
    RadioButton2 = new QRadioButton(QStringLiteral("X"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    RadioButton1->setAccessibleName(QStringLiteral("ﾓｰﾄﾞ B（ﾍﾞｰｼｯｸ）"));
    RadioButton2->setAccessibleName(QStringLiteral("ﾓｰﾄﾞ X（対角線あり）"));
    const QString modeTip = QStringLiteral("問題種類を設定します。（ﾍﾞｰｼｯｸ、X別）");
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
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
    Memo1->document()->setDocumentMargin(1);
    QTextOption centred = Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo1->document()->setDefaultTextOption(centred);
    SetStepLine(QString());

    Image1 = new BoardImage(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("盤面"));
    Image1->setDescriber([this] { return BoardText(); });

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
    Edit3->setValidator(new MemoValidator(Edit3));
    Label1->setBuddy(Edit2);
    Label3->setBuddy(Edit3);

    Edit1 = new QLineEdit(QStringLiteral("Edit1"), client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Edit1"));
    Edit1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TForm1::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TForm1::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TForm1::BitBtn9Click);
    connect(BitBtn2, &StepButton::mousePressed, this, &TForm1::Bb2MouseDown);
    connect(Image1, &BoardImage::pressed, this, &TForm1::Image1mouseDown);
    connect(Image1, &BoardImage::released, this, &TForm1::Image1mouseUP);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::buildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Exit1 = MainMenu1->addMenu(QStringLiteral("Dataファイル(&F)"));
    Exit2 = Exit1->addAction(QStringLiteral("開く(&O)"), this, &TForm1::OpenFile1);
    Save1 = Exit1->addAction(QStringLiteral("保存(&S)"), this, &TForm1::Savefile1);
    Exit1->addSeparator();
    Exit3 = Exit1->addAction(QStringLiteral("終了(&Q)"), this, &TForm1::Exit3Click);
    T1 = MainMenu1->addMenu(QStringLiteral("手順ﾌｧｲﾙ(&T)"));
    Open1 = T1->addAction(QStringLiteral("開く(&O)"), this, &TForm1::OpenFile2);
    Save2 = T1->addAction(QStringLiteral("保存(&S)"), this, &TForm1::Savefile2);
    T1->addSeparator();
    Exit4 = T1->addAction(QStringLiteral("終了(&Q)"), this, &TForm1::Exit4Click);
    C1 = MainMenu1->addAction(QStringLiteral("文字色(&C)"), this, &TForm1::ColorClick);
    Help1 = MainMenu1->addMenu(QStringLiteral("ヘルプ(&H)"));
    S1 = Help1->addAction(QStringLiteral("説明(&S)"), this, &TForm1::HelpClick);
    Help1->addSeparator();
    About1 = Help1->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&V)"), this, &TForm1::About1Click);
    Exit1->setObjectName(QStringLiteral("Exit1"));
    T1->setObjectName(QStringLiteral("T1"));
    Help1->setObjectName(QStringLiteral("Help1"));
}

QString TForm1::BoardText() const {
    if (!engine_) return QString();
    QString text = QStringLiteral("ｽﾃｯﾌﾟ %1。").arg(stepLine_.isEmpty() ? QStringLiteral("なし") : stepLine_);
    for (int row = 1; row <= 9; ++row) {
        text += QStringLiteral("%1行：").arg(row);
        for (int col = 1; col <= 9; ++col) {
            const int d = CodeDigit(engine_->board().at(col, row));
            text += d ? QString::number(d) : QStringLiteral("・");
            text += col < 9 ? QStringLiteral(" ") : QStringLiteral("。");
        }
    }
    return text;
}

void TForm1::SetStepLine(const QString& line) {
    stepLine_ = line;
    Memo1->setPlainText(QStringLiteral("ｽﾃｯﾌﾟ：　") + QLatin1Char('\n') + line);
}

void TForm1::F1create() {
    // Layout metrics from the screen height.
    layout_ = Layout::ForScreenHeight(layout_.ScreenH);
    const WindowSizes s = WindowSizes::For(layout_);

    // Window and control sizes.
    const QSize inner = InnerSize(s.outerWidth, s.outerHeight, true);
    const int clientW = inner.width();
    const int clientH = inner.height();
    centralWidget()->setFixedSize(clientW, clientH);
    ControlBar1->setGeometry(0, 0, clientW, kBarHeight);
    const int pitch = s.buttonWidth + 2;
    int x = 2;
    for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn3),
                       static_cast<QWidget*>(BitBtn5)}) {
        w->setGeometry(x, 2, s.buttonWidth, kButtonHeight);
        x += pitch;
    }
    Panel1->setGeometry(x, 2, s.panelWidth, kButtonHeight);
    Label2->setGeometry(6, 0, 40, kButtonHeight);
    RadioButton1->setGeometry(54, 0, 48, kButtonHeight);
    RadioButton2->setGeometry(104, 0, 48, kButtonHeight);
    BitBtn7->setGeometry(x + s.panelWidth + 2, 2, s.buttonWidth, kButtonHeight);
    x = 2;
    for (QWidget* w : {static_cast<QWidget*>(BitBtn9), static_cast<QWidget*>(BitBtn8),
                       static_cast<QWidget*>(BitBtn6), static_cast<QWidget*>(BitBtn4),
                       static_cast<QWidget*>(Memo1), static_cast<QWidget*>(BitBtn2)}) {
        w->setGeometry(x, s.row2Top, s.buttonWidth, kButtonHeight);
        x += pitch;
    }
    Image1->setGeometry(0, kBarHeight, clientW, clientH - kBarHeight);
    Label1->setGeometry(s.label1Left, s.labelTop, s.edit2Left - s.label1Left - 2, kFieldHeight - 6);
    Edit2->setGeometry(s.edit2Left, s.fieldTop, s.edit2Width, kFieldHeight);
    Label3->setGeometry(s.label3Left, s.labelTop, s.edit3Left - s.label3Left, kFieldHeight - 6);
    Edit3->setGeometry(s.edit3Left, s.fieldTop, s.edit3Width, kFieldHeight);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit2),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(Edit3)})
        w->raise();
    setFixedSize(clientW, clientH + MainMenu1->sizeHint().height());

    // The board surface takes the image's size; colours start as designed.
    view_ = std::make_unique<BoardView>(layout_, Image1->width(), Image1->height());
    Image1->setSurface(&view_->image());
    screen_ = std::make_unique<WindowScreen>(*this, *view_);
    engine_ = std::make_unique<Engine>(*screen_);
    pointer_ = std::make_unique<PointerEditor>(*engine_, layout_);

    CloseCount = 0;
    Edit1->setText(QStringLiteral("0"));
    Edit2->clear();
    Edit3->clear();
    engine_->ClearWork();
    engine_->ReplayOff = true;
    HelpFile = QDir::current().filePath(QStringLiteral("Masume.chm"));
    engine_->CurStep = 0;
    engine_->MarkCol = 0;
    engine_->MarkRow = 0;
    engine_->EditAllowed = true;

    const QColor frame = view_->colors().FrameColor;
    for (QLabel* l : {Label1, Label3}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, frame);
        l->setPalette(p);
    }
    view_->FillBackground();
}

void TForm1::Run(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        dialogs_.ErrorReport(QString::fromUtf8(e.what()));
    }
    Image1->update();
}

void TForm1::RequestRefresh() {
    ++CloseCount;
    Edit1->setText(QString::number(CloseCount));
}

void TForm1::Edit1Change() {
    // Arming a timer that is already armed keeps its pending tick.
    if (!Timer1->isActive()) Timer1->start(100);
}

void TForm1::Timer1Timer() {
    Run([this] {
        if (CloseCount != 0) engine_->ShowStep(engine_->CurStep);
        else engine_->ClearWork();
    });
    Timer1->stop();
}

void TForm1::FormClick() {
    Run([this] { engine_->ShowStep(engine_->CurStep); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    // A click on the window's own surface, outside every control.  A label
    // passes its clicks on to the surface; they do not count.
    if (watched == centralWidget() && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && !centralWidget()->childAt(m->position().toPoint())) FormClick();
    }
    return QMainWindow::eventFilter(watched, e);
}

void TForm1::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    emit closed();
}

void TForm1::BitBtn1Click() { close(); }
void TForm1::Exit3Click() { close(); }
void TForm1::Exit4Click() { close(); }

void TForm1::BitBtn3Click() {
    Run([this] { engine_->BitBtn3Click(); });
}
void TForm1::BitBtn4Click() {
    Run([this] { engine_->BitBtn4Click(); });
}
void TForm1::BitBtn5Click() {
    Run([this] { engine_->BitBtn5Click(); });
}
void TForm1::BitBtn6Click() {
    Run([this] { engine_->BitBtn6Click(); });
}
void TForm1::BitBtn7Click() {
    Run([this] { engine_->BitBtn7Click(); });
}

void TForm1::Bb2MouseDown(Qt::MouseButton button) {
    const MouseButton b = button == Qt::LeftButton    ? MouseButton::Left
                          : button == Qt::RightButton ? MouseButton::Right
                                                      : MouseButton::Middle;
    Run([&] { engine_->Bb2MouseDown(b); });
}

void TForm1::Image1mouseDown(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Run([&] { pointer_->Image1mouseDown(p.x(), p.y()); });
}

void TForm1::Image1mouseUP(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Run([&] { pointer_->Image1mouseUP(e->button(), e->modifiers(), e->buttons(), p.x(), p.y()); });
}

void TForm1::BitBtn8Click() { OpenFile1(); }
void TForm1::BitBtn9Click() { Savefile1(); }

void TForm1::setSecondaryWindows(QWidget* form2, QWidget* form3, HTMLHelps* helps) {
    form2_ = form2;
    form3_ = form3;
    helps_ = helps;
}

namespace {

// Shows a window without making it modal, or brings it to the front.
void ShowModeless(QWidget* w) {
    if (!w) return;
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

void TForm1::ColorClick() { ShowModeless(form3_); }
void TForm1::About1Click() { ShowModeless(form2_); }

void TForm1::HelpClick() {
    if (helps_) helps_->HtmlHelpCall(this, QString(), 0, HelpFile);
}

}  // namespace masume
