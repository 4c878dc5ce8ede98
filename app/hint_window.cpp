#include "app/hint_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "view/fonts.h"

namespace masume {

HintWindow::HintWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("HintWindow"));
    setWindowTitle(QStringLiteral("ヒント"));
    setAccessibleName(QStringLiteral("ヒント"));
    setFont(UiFont(13, false));

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("HintTitle"));
    title_->setFont(UiFont(15, true));
    title_->setWordWrap(true);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("HintText"));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setAccessibleName(QStringLiteral("説明"));
    apply_ = new QPushButton(QStringLiteral("適用"), this);
    apply_->setObjectName(QStringLiteral("HintApply"));
    apply_->setToolTip(QStringLiteral("この一手を手順として記録します。"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("HintClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);

    connect(apply_, &QPushButton::clicked, this, &HintWindow::applyRequested);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

void HintWindow::ShowHint(const QString& title, const QString& text, bool applicable) {
    title_->setText(title);
    text_->setText(text);
    apply_->setEnabled(applicable);
}

}  // namespace masume
