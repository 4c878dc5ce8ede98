#include "app/hint_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/translation.h"
#include "view/fonts.h"

namespace masume {

namespace {

// Cell names such as 「6行2列」 and r6c2 and unit names such as 「12行」 and
// "row 12" are kept on one line: a word joiner (U+2060) between their
// characters, and a blank that does not break, forbid a break.
QString KeepNamesWhole(const QString& text) {
    static const QRegularExpression kName(
        QStringLiteral("\\d+行\\d+列|\\d+[行列]|ブロック\\d|r\\dc\\d|\\b(?:row|column|box) \\d"));
    QString out;
    qsizetype at = 0;
    for (auto it = kName.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const QString name = m.captured();
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (name[i] == QLatin1Char(' ')) {
                out += QChar(0x00A0);
                continue;
            }
            if (i > 0 && name[i - 1] != QLatin1Char(' ')) out += QChar(0x2060);
            out += name[i];
        }
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

}  // namespace

HintWindow::HintWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("HintWindow"));
    setFont(UiFont(13, false));

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("HintTitle"));
    title_->setFont(UiFont(15, true));
    title_->setWordWrap(true);
    // A read-only text, as the step display is, so that assistive
    // technology reads the sentence itself; selectable by the mouse, for
    // copying, with no caret to mislead a reader.  A long net scrolls
    // rather than stretching the window.
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("HintText"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->viewport()->setAutoFillBackground(false);
    text_->setContextMenuPolicy(Qt::NoContextMenu);
    apply_ = new QPushButton(this);
    apply_->setObjectName(QStringLiteral("HintApply"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("HintClose"));
    full_ = new QPushButton(this);
    full_->setObjectName(QStringLiteral("HintFull"));
    full_->hide();
    // The row of a step's branches stands in a widget of its own, so that
    // hidden it takes no room and the window of every other hint is as it
    // would be without it.
    branchRow_ = new QWidget(this);
    branchRow_->setObjectName(QStringLiteral("HintBranches"));
    previous_ = new QPushButton(branchRow_);
    previous_->setObjectName(QStringLiteral("HintPreviousBranch"));
    next_ = new QPushButton(branchRow_);
    next_->setObjectName(QStringLiteral("HintNextBranch"));
    branchLabel_ = new QLabel(branchRow_);
    branchLabel_->setObjectName(QStringLiteral("HintBranchLabel"));
    branchLabel_->setAlignment(Qt::AlignCenter);
    branchLabel_->setWordWrap(true);
    auto* row = new QHBoxLayout(branchRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(previous_);
    row->addWidget(branchLabel_, 1);
    row->addWidget(next_);
    branchRow_->hide();
    RetranslateUi();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(full_);
    buttons->addStretch();
    buttons->addWidget(apply_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(text_, 1);
    layout->addWidget(branchRow_);
    layout->addLayout(buttons);
    // Tab reaches the row after the text, where it stands; hidden, it is
    // passed over.
    setTabOrder(text_, previous_);
    setTabOrder(previous_, next_);

    connect(apply_, &QPushButton::clicked, this, &HintWindow::applyRequested);
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    connect(full_, &QPushButton::clicked, this, [this] {
        showingFull_ = !showingFull_;
        text_->setPlainText(KeepNamesWhole(showingFull_ ? fullText_ : shortText_));
        full_->setText(showingFull_ ? tr("短く表示") : tr("すべて表示"));
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
    connect(previous_, &QPushButton::clicked, this, [this] { StepBy(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { StepBy(1); });
    // Only while the row is on show, so that the keys of every other hint
    // are as they were.
    previousKey_ = new QShortcut(QKeySequence(Qt::Key_Left), this);
    previousKey_->setEnabled(false);
    connect(previousKey_, &QShortcut::activated, this, [this] { StepBy(-1); });
    nextKey_ = new QShortcut(QKeySequence(Qt::Key_Right), this);
    nextKey_->setEnabled(false);
    connect(nextKey_, &QShortcut::activated, this, [this] { StepBy(1); });
}

void HintWindow::ShowBranches(std::vector<Branch> branches) {
    branches_ = std::move(branches);
    view_ = 0;
    LabelView();
    branchRow_->setVisible(!branches_.empty());
    previousKey_->setEnabled(!branches_.empty());
    nextKey_->setEnabled(!branches_.empty());
}

void HintWindow::StepBy(int by) {
    const int views = static_cast<int>(branches_.size()) + 1;
    view_ = ((view_ + by) % views + views) % views;
    LabelView();
    emit viewChosen(view_);
}

// 「全体」, or 「枝 2/3：5行3列=7 と仮定」: which branch of how many, and what
// it assumes, its cell named as the sentence names it.
void HintWindow::LabelView() {
    if (branches_.empty()) {
        branchLabel_->clear();
        return;
    }
    if (view_ == 0) {
        branchLabel_->setText(tr("全体"));
        return;
    }
    const Branch& b = branches_[static_cast<std::size_t>(view_ - 1)];
    const QString text = b.on ? tr("枝 %1/%2：%3=%4 と仮定") : tr("枝 %1/%2：%3≠%4 と仮定");
    branchLabel_->setText(
        KeepNamesWhole(text.arg(view_).arg(static_cast<int>(branches_.size())).arg(CellNameText(b.cell)).arg(b.digit)));
}

void HintWindow::ShowHint(const QString& title, const QString& text, bool applicable, const QString& fullText) {
    titleText_ = title;
    title_->setText(KeepNamesWhole(title));
    // The window's title says it too, for the window list and the task bar.
    setWindowTitle(tr("ヒント：") + title);
    shortText_ = text;
    fullText_ = fullText;
    showingFull_ = false;
    text_->setPlainText(KeepNamesWhole(text));
    full_->setText(tr("すべて表示"));
    full_->setVisible(!fullText.isEmpty());
    apply_->setEnabled(applicable);
    ShowBranches({});
}

void HintWindow::RetranslateUi() {
    setWindowTitle(titleText_.isEmpty() ? tr("ヒント") : tr("ヒント：") + titleText_);
    setAccessibleName(tr("ヒント"));
    text_->setAccessibleName(tr("説明"));
    apply_->setText(tr("適用"));
    apply_->setToolTip(tr("この一手を手順として記録します。"));
    close_->setText(tr("閉じる"));
    full_->setText(showingFull_ ? tr("短く表示") : tr("すべて表示"));
    full_->setToolTip(tr("縮めずに、推論のすべてを表示します。"));
    previous_->setText(tr("前"));
    previous_->setToolTip(tr("前の枝（または全体）を盤に示します。"));
    next_->setText(tr("次"));
    next_->setToolTip(tr("次の枝（または全体）を盤に示します。"));
    LabelView();
}

void HintWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::LanguageChange) return;
    RetranslateUi();
    emit languageChanged();
}

}  // namespace masume
