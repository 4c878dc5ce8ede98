#include "app/version_dialog.h"

#include <QEvent>

#include "app/object_names.h"
#include "app/window_geometry.h"
#include "view/fonts.h"

namespace masume {

namespace {

constexpr int kOuterWidth = 182;

QFont Font(const char* family, int pixels, bool bold) {
    QFont f(QString::fromUtf8(family));
    // A size in pixels does not vary with the screen's resolution setting as a point size would,
    // so the texts keep to the pixel places used below.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace

VersionDialog::VersionDialog(std::function<void()> requestRefresh, QWidget* parent)
    : QDialog(parent), requestRefresh_(std::move(requestRefresh)) {
    setObjectName(QString::fromLatin1(object_names::kVersionDialog));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont(12, false));
    resize(kOuterWidth, height());

    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QString::fromLatin1(object_names::kVersionNameLabel));
    nameLabel->setFont(Font("Century Gothic", 16, true));
    QPalette blue = nameLabel->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    nameLabel->setPalette(blue);
    nameLabel->move(0, 19);
    versionLabel = new QLabel(this);
    versionLabel->setObjectName(QString::fromLatin1(object_names::kVersionNumberLabel));
    versionLabel->setFont(UiFont(12, false));
    versionLabel->move(0, 51);
    contactLabel = new QLabel(this);
    contactLabel->setObjectName(QString::fromLatin1(object_names::kVersionContactLabel));
    contactLabel->setFont(Font("Century", 12, false));
    contactLabel->move(0, 83);
    okButton = new QPushButton(this);
    okButton->setObjectName(QString::fromLatin1(object_names::kVersionOkButton));
    okButton->setGeometry(0, 109, 72, 33);
    okButton->setDefault(true);

    connect(okButton, &QPushButton::clicked, this, &VersionDialog::Accept);
    RetranslateUi();
    move(233, 155);
}

void VersionDialog::RetranslateUi() {
    setWindowTitle(tr("Version　Infomation"));
    nameLabel->setText(tr("Masume.exe"));
    versionLabel->setText(tr("Ｖｅｒ %1   2006.7").arg(QStringLiteral(MASUME_VERSION)));
    contactLabel->setText(tr("連絡先：Masume 開発チーム"));
    okButton->setText(tr("OK"));
    for (QLabel* l : {nameLabel, versionLabel, contactLabel}) l->adjustSize();
    CentreControls();
}

void VersionDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) RetranslateUi();
}

void VersionDialog::CentreControls() {
    // Centred in the outer width, frame included.
    for (QWidget* w : {static_cast<QWidget*>(nameLabel), static_cast<QWidget*>(versionLabel),
                       static_cast<QWidget*>(contactLabel), static_cast<QWidget*>(okButton)})
        w->move((kOuterWidth - w->width()) / 2, w->y());
    // The height passed on is 109 + 33 + 50 = 192, so it follows the button if that is moved or
    // resized.
    setFixedSize(InnerSize(kOuterWidth, okButton->y() + okButton->height() + 50));
}

// Needs a callable requestRefresh, since an empty std::function throws when called.
void VersionDialog::Accept() {
    requestRefresh_();
    hide();
}

}  // namespace masume
