#include "app/qmat.h"

#include <QApplication>
#include <QDir>
#include <exception>
#include <utility>

#include "app/htmlhelps.h"
#include "app/window_geometry.h"
#include "app/window_screen.h"

namespace masume {

namespace {

constexpr int kButtonHeight = 34;
constexpr int kBarHeight = 40 + kButtonHeight + 2;
constexpr int kFieldHeight = 21;

}  // namespace
}  // namespace masume

static void InitIconResource() { Q_INIT_RESOURCE(icon); }

namespace masume {

TForm1::TForm1(Dialogs& dialogs, int screenHeight, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    // Before any widget exists: Qt keeps an accessible object once made.
    InstallBoardAccessibility();
    InitIconResource();
    setWindowIcon(QIcon(QStringLiteral(":/icons/masume.png")));
    layout_.ScreenH = screenHeight;
    BuildControls();
    BuildMenu();
    // As designed, the timer runs from the start: its first tick shows the
    // empty board.
    Timer1->start(100);
    F1create();
    move(365, 124);
}

TForm1::~TForm1() = default;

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
    for (QWidget* w :
         {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(BitBtn5)}) {
        w->setGeometry(x, 2, s.buttonWidth, kButtonHeight);
        x += pitch;
    }
    Panel1->setGeometry(x, 2, s.panelWidth, kButtonHeight);
    Label2->setGeometry(6, 0, 40, kButtonHeight);
    RadioButton1->setGeometry(54, 0, 48, kButtonHeight);
    RadioButton2->setGeometry(104, 0, 48, kButtonHeight);
    BitBtn7->setGeometry(x + s.panelWidth + 2, 2, s.buttonWidth, kButtonHeight);
    x = 2;
    for (QWidget* w : {static_cast<QWidget*>(BitBtn9), static_cast<QWidget*>(BitBtn8), static_cast<QWidget*>(BitBtn6),
                       static_cast<QWidget*>(BitBtn4), static_cast<QWidget*>(Memo1), static_cast<QWidget*>(BitBtn2)}) {
        w->setGeometry(x, s.row2Top, s.buttonWidth, kButtonHeight);
        x += pitch;
    }
    Image1->setGeometry(0, kBarHeight, clientW, clientH - kBarHeight);
    Label1->setGeometry(s.label1Left, s.labelTop, s.edit2Left - s.label1Left - 2, kFieldHeight - 6);
    Edit2->setGeometry(s.edit2Left, s.fieldTop, s.edit2Width, kFieldHeight);
    Label3->setGeometry(s.label3Left, s.labelTop, s.edit3Left - s.label3Left, kFieldHeight - 6);
    Edit3->setGeometry(s.edit3Left, s.fieldTop, s.edit3Width, kFieldHeight);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Edit3)})
        w->raise();
    setFixedSize(clientW, clientH + MainMenu1->sizeHint().height());

    // The board surface takes the image's size; colours start as designed.
    view_ = std::make_unique<BoardView>(layout_, Image1->width(), Image1->height());
    Image1->setSurface(&view_->image());
    screen_ = std::make_unique<WindowScreen>(*this, *view_);
    engine_ = std::make_unique<Engine>(*screen_);
    pointer_ = std::make_unique<PointerEditor>(*engine_, layout_);
    keyboard_ = std::make_unique<KeyboardEditor>(*engine_);

    CloseCount_ = 0;
    Edit1->setText(QStringLiteral("0"));
    Edit2->clear();
    Edit3->clear();
    // ClearWork also leaves the replay refused, step 0 on show, no mark and
    // edits allowed, as start-up wants them.
    engine_->ClearWork();
    HelpFile_ = QDir::current().filePath(QStringLiteral("Masume.chm"));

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
    ++CloseCount_;
    Edit1->setText(QString::number(CloseCount_));
}

void TForm1::Edit1Change() {
    // Arming a timer that is already armed keeps its pending tick.
    if (!Timer1->isActive()) Timer1->start(100);
}

void TForm1::Timer1Timer() {
    Run([this] {
        if (CloseCount_ != 0) engine_->ShowStep(engine_->CurStep());
        else engine_->ClearWork();
    });
    Timer1->stop();
    // A file named on the command line comes in after the start-up tick,
    // which would otherwise clear it away again.
    startedUp_ = true;
    if (!pendingOpen_.isEmpty()) OpenAnyPath(std::exchange(pendingOpen_, QString()));
}

void TForm1::FormClick() {
    Run([this] { engine_->ShowStep(engine_->CurStep()); });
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
    Run([this] { engine_->Clear(); });
}
void TForm1::BitBtn4Click() {
    Run([this] { engine_->Back(); });
}
void TForm1::BitBtn5Click() {
    Run([this] { engine_->Confirm(); });
}
void TForm1::BitBtn6Click() {
    Run([this] { engine_->First(); });
}
void TForm1::BitBtn7Click() {
    Run([this] { engine_->CheckAnswer(); });
}

// "進": the left button steps, any other replays.
void TForm1::Bb2MouseDown(Qt::MouseButton button) {
    Run([&] { button == Qt::LeftButton ? engine_->Step() : engine_->Replay(); });
}

void TForm1::Image1mouseDown(QMouseEvent* e) {
    Run([&] { pointer_->Press(e->position().toPoint().x(), e->position().toPoint().y()); });
}

void TForm1::Image1mouseUP(QMouseEvent* e) {
    Run([&] {
        pointer_->Release(e->button(), e->modifiers(), e->buttons(), e->position().toPoint().x(),
                          e->position().toPoint().y());
    });
}

bool TForm1::Image1KeyDown(QKeyEvent* e) {
    bool board = false;
    Run([&] { board = keyboard_->Key(e->key(), e->modifiers(), e->nativeScanCode()); });
    return board;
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
    if (helps_) helps_->HtmlHelpCall(this, QString(), 0, HelpFile_);
}

}  // namespace masume
