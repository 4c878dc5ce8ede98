/*
 * Builds a small fixed-size dialog and hides it again on OK. The constructor puts the controls at
 * x 0 with their final heights and sizes, then F2Create moves them to the middle and fixes the
 * window size. The labels therefore need their fonts and adjustSize before that call.
 */
#include "app/qversion.h"

#include "app/window_geometry.h"
#include "view/fonts.h"

namespace masume {

namespace {

QFont Font(const char* family, int pixels, bool bold) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace

TForm2::TForm2(std::function<void()> refresh, QWidget* parent) : QDialog(parent), refresh_(std::move(refresh)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Version　Infomation"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont(12, false));
    resize(182, height());

    Label1 = new QLabel(QStringLiteral("Masume.exe"), this);
    Label1->setFont(Font("Century Gothic", 16, true));
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label1->setPalette(blue);
    Label1->move(0, 19);
    Label2 = new QLabel(QStringLiteral("Ｖｅｒ 1.31   2006.7"), this);
    Label2->setFont(UiFont(12, false));
    Label2->move(0, 51);
    Label3 = new QLabel(QStringLiteral("連絡先：Masume 開発チーム"), this);
    Label3->setFont(Font("Century", 12, false));
    Label3->move(0, 83);
    for (QLabel* l : {Label1, Label2, Label3}) l->adjustSize();
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setGeometry(0, 109, 72, 33);
    BitBtn1->setDefault(true);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    F2Create();
    move(233, 155);
}

// Sets x from each control's width and keeps y, so a second call changes nothing. BitBtn1, 72
// wide, lands at (182 - 72) / 2 = 55.
void TForm2::F2Create() {
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(BitBtn1)})
        w->move((182 - w->width()) / 2, w->y());
    // The designed centring takes the outer width, as designed.
    setFixedSize(InnerSize(182, BitBtn1->y() + BitBtn1->height() + 50));
}

// Needs a callable refresh from the constructor, since calling an empty std::function throws. The
// form is hidden, not deleted, and can be shown again.
void TForm2::BitBtn1Click() {
    refresh_();
    hide();
}

}  // namespace masume
