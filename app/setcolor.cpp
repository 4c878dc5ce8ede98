/*
 * Shows five groups of ten colour buttons and writes the chosen colours into a Colors object owned
 * by the caller, which has to outlive the dialog. The buttons themselves hold the choice until OK:
 * BitBtn1Click then copies it into the colours, asks for a refresh and hides the dialog. Group g
 * and button k share one number, 10 * g + k, in the constructor and in BitBtn1Click, and the order
 * of the groups has to be the same in both.
 */
#include "app/setcolor.h"

#include <QMouseEvent>
#include <QProxyStyle>

#include "app/window_geometry.h"
#include "view/fonts.h"

namespace masume {

using namespace color;

// The list is built on the first call and shared from then on. Its order carries meaning: button k
// of a group stands for entry k - 1, and the start selections count by it too.
const std::array<NamedColor, 10>& ColorChoices() {
    static const std::array<NamedColor, 10> choices = {{
        {"Black", clBlack},
        {"Blue", clBlue},
        {"Fuchsia", clFuchsia},
        {"Green", clGreen},
        {"Red", clRed},
        {"Navy", clNavy},
        {"Maroon", clMaroon},
        {"Purple", clPurple},
        {"Teal", clTeal},
        {"Olive", clOlive},
    }};
    return choices;
}

namespace {

// Sets both text roles, since it depends on the widget and the style which of them a caption is
// drawn with.
void Paint(QWidget* w, const QColor& text, bool bold) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    w->setPalette(p);
    w->setFont(UiFont(12, bold));
}

// Changes one measure, the gap between indicator and caption, and passes each other request to the
// base style.
class TightRadioStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing) return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

// Accepting the event keeps it from the dialog and makes this label the receiver of the release,
// wherever the pointer is by then.
void ClickLabel::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // A press that is dragged off the label and released outside gives no click, as with a push
    // button.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click) emit clicked();
}

TForm3::TForm3(Colors& colors, std::function<void()> refresh, QWidget* parent)
    : QDialog(parent), colors_(colors), refresh_(std::move(refresh)) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("文字色設定"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont(12, false));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Label1 = new ClickLabel(QStringLiteral("表示文字色を選択・指定してください。"), this);
    Label1->move(19, 26);
    Label1->adjustSize();
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setGeometry(250, 13, 64, 28);
    BitBtn1->setDefault(true);

    struct Group {
        const char* caption;
        QColor color;
        bool bold;
        int selected;  // k of the colour selected at start
    };
    // The row order is that of the targets in BitBtn1Click; moving a row here alone would send a
    // choice to another colour.
    const Group groups[5] = {
        {"123問題設定文字", clGreen, true, 4},  // GivenColor
        {"123解答文字", clFuchsia, true, 3},    // AnswerColor
        {"123選択文字", clBlue, true, 2},       // PickColor
        {"12候補文字", clRed, true, 5},         // PairColor
        {"その他候補文字", clBlack, false, 1},  // CandColor
    };
    const int lefts[5] = {13, 70, 134, 198, 262};
    for (int g = 0; g < 5; ++g) {
        auto* box = new QGroupBox(QString::fromUtf8(groups[g].caption), this);
        box->setObjectName(QStringLiteral("GroupBox%1").arg(g + 1));
        // The y of 0 is provisional; Form3Create sets the final place.
        box->setGeometry(13, 0, 321, 59);
        Paint(box, groups[g].color, groups[g].bold);
        GroupBox[static_cast<size_t>(g)] = box;
        for (int k = 1; k <= 10; ++k) {
            const NamedColor& c = ColorChoices()[static_cast<size_t>(k - 1)];
            auto* rb = new QRadioButton(QString::fromLatin1(c.caption), box);
            // Numbers run from 1 to 50: g = 2 and k = 2 give 22, the "Blue" button of the third
            // group. Element 0 of the array stays null.
            const int n = 10 * g + k;
            rb->setObjectName(QStringLiteral("RadioButton%1").arg(n));
            // Two lines of five: k = 7 takes lefts[6 % 5] = 70 and the lower line at 38.
            rb->move(lefts[(k - 1) % 5], k <= 5 ? 19 : 38);
            // Each caption previews its colour; only "Black" of the last
            // group keeps the window's regular black.
            Paint(rb, c.color, !(g == 4 && k == 1));
            rb->adjustSize();
            rb->setChecked(k == groups[g].selected);
            RadioButton[static_cast<size_t>(n)] = rb;
        }
    }

    // A narrow gap between indicator and caption, so that each caption fits
    // before the next button of its line.
    auto* tight = new TightRadioStyle;
    // setStyle does not take ownership, so the dialog becomes the parent and deletes the style
    // shared by the buttons.
    tight->setParent(this);
    for (int n = 1; n <= 50; ++n) {
        RadioButton[static_cast<size_t>(n)]->setStyle(tight);
        // Measured again, because the narrower gap changes the width computed in the loop above.
        RadioButton[static_cast<size_t>(n)]->adjustSize();
    }

    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    connect(Label1, &ClickLabel::clicked, this, &TForm3::Label1Click);
    Form3Create();
    move(206, 170);
}

// The groups start at y 64, 144, 224, 304 and 384. With a box of 321 by 59, InnerSize gets 353 and
// 384 + 59 + 36 = 479.
void TForm3::Form3Create() {
    for (int g = 0; g < 5; ++g) GroupBox[static_cast<size_t>(g)]->move(13, 64 + 80 * g);
    setFixedSize(InnerSize(GroupBox[0]->width() + 32, GroupBox[4]->y() + GroupBox[4]->height() + 36));
}

// Buttons of one group box exclude each other, so at most one k matches for each g. The colours
// are written before the refresh, so that the redraw finds the new ones.
void TForm3::BitBtn1Click() {
    QColor* targets[5] = {&colors_.GivenColor, &colors_.AnswerColor, &colors_.PickColor, &colors_.PairColor,
                          &colors_.CandColor};
    for (int g = 0; g < 5; ++g)
        for (int k = 1; k <= 10; ++k)
            if (RadioButton[static_cast<size_t>(10 * g + k)]->isChecked())
                *targets[g] = ColorChoices()[static_cast<size_t>(k - 1)].color;
    refresh_();
    hide();
}

// Changes the shared colours at once, without waiting for OK, and asks for no redraw itself. A
// background other than white becomes white.
void TForm3::Label1Click() { colors_.GivenBack = colors_.GivenBack == clWhite ? clSilver : clWhite; }

}  // namespace masume
