/*
 * Builds a small dialog of three labels and an OK button, at fixed pixel places. The constructor
 * gives the controls their heights on the form, fonts and sizes first; CentreControls then works
 * out x from the finished widths and fixes the window size. OK asks the owner for a refresh
 * through the stored callback and hides the dialog, which stays alive for the next time.
 */
#include "app/version_dialog.h"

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
    setWindowTitle(QStringLiteral("Version　Infomation"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont(12, false));
    resize(kOuterWidth, height());

    nameLabel = new QLabel(QStringLiteral("Masume.exe"), this);
    nameLabel->setObjectName(QString::fromLatin1(object_names::kVersionNameLabel));
    nameLabel->setFont(Font("Century Gothic", 16, true));
    QPalette blue = nameLabel->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    nameLabel->setPalette(blue);
    nameLabel->move(0, 19);
    versionLabel = new QLabel(QStringLiteral("Ｖｅｒ 1.31   2006.7"), this);
    versionLabel->setObjectName(QString::fromLatin1(object_names::kVersionNumberLabel));
    versionLabel->setFont(UiFont(12, false));
    versionLabel->move(0, 51);
    contactLabel = new QLabel(QStringLiteral("連絡先：Masume 開発チーム"), this);
    contactLabel->setObjectName(QString::fromLatin1(object_names::kVersionContactLabel));
    contactLabel->setFont(Font("Century", 12, false));
    contactLabel->move(0, 83);
    // Has to follow setFont and precede CentreControls: the width used for centring is the one
    // measured here.
    for (QLabel* l : {nameLabel, versionLabel, contactLabel}) l->adjustSize();
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QString::fromLatin1(object_names::kVersionOkButton));
    okButton->setGeometry(0, 109, 72, 33);
    okButton->setDefault(true);

    connect(okButton, &QPushButton::clicked, this, &VersionDialog::Accept);
    CentreControls();
    move(233, 155);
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
