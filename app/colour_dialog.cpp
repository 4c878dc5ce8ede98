#include "app/colour_dialog.h"

#include <QMouseEvent>
#include <QProxyStyle>

#include "app/object_names.h"
#include "app/window_geometry.h"
#include "view/fonts.h"

namespace masume {

using namespace color;

// The order is part of the contract: the constructor's `selected` numbers are 1-based positions in
// this list, so moving an entry changes which buttons start checked.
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

// Sets both text roles, since the widget and its style decide which of them a caption is drawn in.
void Paint(QWidget* w, const QColor& text, bool bold) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    w->setPalette(p);
    w->setFont(UiFont(12, bold));
}

class TightRadioStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing) return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

// Every press sets the flag anew, so pressing another button while the left one is held cancels
// the click.
void ClickLabel::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // Qt sends the release to the label that took the press even when the pointer has left it, so
    // the position is tested as well.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click) emit clicked();
}

ColourDialog::ColourDialog(Colors& colors, std::function<void()> requestRefresh, QWidget* parent)
    : QDialog(parent), colors_(colors), requestRefresh_(std::move(requestRefresh)) {
    setObjectName(QString::fromLatin1(object_names::kColourDialog));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont(12, false));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    instructionLabel = new ClickLabel(this);
    instructionLabel->setObjectName(QString::fromLatin1(object_names::kColourInstruction));
    instructionLabel->move(19, 26);
    okButton = new QPushButton(this);
    okButton->setObjectName(QString::fromLatin1(object_names::kColourOkButton));
    okButton->setGeometry(250, 13, 64, 28);
    okButton->setDefault(true);

    struct Group {
        QColor color;
        bool bold;
        int selected;  // k of the colour selected at start
    };
    const Group kinds[kGroupCount] = {
        {clGreen, true, 4},    // GivenColor
        {clFuchsia, true, 3},  // AnswerColor
        {clBlue, true, 2},     // PickColor
        {clRed, true, 5},      // PairColor
        {clBlack, false, 1},   // CandColor
    };
    // Each line holds five buttons, at these lefts.
    const int lefts[5] = {13, 70, 134, 198, 262};
    // A narrow gap between indicator and caption, so that each caption fits
    // before the next button of its line.
    auto* tight = new TightRadioStyle;
    tight->setParent(this);
    for (int g = 1; g <= kGroupCount; ++g) {
        const Group& kind = kinds[g - 1];
        auto* box = new QGroupBox(this);
        box->setObjectName(QStringLiteral("GroupBox%1").arg(g));
        box->setGeometry(13, 0, 321, 59);
        Paint(box, kind.color, kind.bold);
        groups[g - 1] = box;
        for (int k = 1; k <= kChoiceCount; ++k) {
            const NamedColor& c = ColorChoices()[static_cast<size_t>(k - 1)];
            auto* button = new QRadioButton(QString::fromLatin1(c.caption), box);
            button->setObjectName(QStringLiteral("RadioButton%1").arg(kChoiceCount * (g - 1) + k));
            button->move(lefts[(k - 1) % 5], k <= 5 ? 19 : 38);
            // Each caption previews its colour; only "Black" of the last
            // group keeps the window's regular black.
            Paint(button, c.color, !(g == kGroupCount && k == 1));
            button->setStyle(tight);
            button->adjustSize();
            button->setChecked(k == kind.selected);
            choices[g - 1][k - 1] = button;
        }
    }

    RetranslateUi();
    connect(okButton, &QPushButton::clicked, this, &ColourDialog::Apply);
    connect(instructionLabel, &ClickLabel::clicked, this, &ColourDialog::SwitchGivenBackground);
    PlaceGroups();
    move(206, 170);
}

void ColourDialog::RetranslateUi() {
    setWindowTitle(tr("文字色設定"));
    instructionLabel->setText(tr("表示文字色を選択・指定してください。"));
    instructionLabel->adjustSize();
    okButton->setText(tr("OK"));
    // The kinds of cell content, each with a sample of its digits.
    const QString captions[kGroupCount] = {tr("123問題設定文字"), tr("123解答文字"), tr("123選択文字"),
                                           tr("12候補文字"), tr("その他候補文字")};
    for (int g = 0; g < kGroupCount; ++g) groups[g]->setTitle(captions[g]);
}

void ColourDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) RetranslateUi();
}

// Needs all five boxes to exist. Their tops are 64, 144, 224, 304 and 384; with boxes of 321 by 59
// the size handed to InnerSize is 353 by 384 + 59 + 36 = 479.
void ColourDialog::PlaceGroups() {
    for (int g = 0; g < kGroupCount; ++g) groups[g]->move(13, 64 + 80 * g);
    setFixedSize(InnerSize(groups[0]->width() + 32, groups[4]->y() + groups[4]->height() + 36));
}

void ColourDialog::Apply() {
    // Same order as the rows of `kinds` in the constructor; a changed order would store colours
    // under the wrong kind of content.
    QColor* targets[kGroupCount] = {&colors_.GivenColor, &colors_.AnswerColor, &colors_.PickColor, &colors_.PairColor,
                                    &colors_.CandColor};
    for (int g = 1; g <= kGroupCount; ++g)
        for (int k = 1; k <= kChoiceCount; ++k)
            if (choice(g, k)->isChecked()) *targets[g - 1] = ColorChoices()[static_cast<size_t>(k - 1)].color;
    // Asked for after all five colours are stored, so the redraw finds the full set. The function
    // must not be empty, as calling an empty std::function throws.
    requestRefresh_();
    hide();
}

// A background other than white, not just silver, turns white.
void ColourDialog::SwitchGivenBackground() { colors_.GivenBack = colors_.GivenBack == clWhite ? clSilver : clWhite; }

}  // namespace masume
