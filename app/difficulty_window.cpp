#include "app/difficulty_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "analysis/se_rating.h"
#include "analysis/technique_table.h"
#include "app/translation.h"
#include "view/fonts.h"

namespace masume {

DifficultyWindow::DifficultyWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("DifficultyWindow"));
    setFont(UiFont(13, false));
    level_ = new QLabel(this);
    level_->setObjectName(QStringLiteral("DifficultyLevel"));
    level_->setFont(UiFont(16, true));
    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("DifficultyDetails"));
    details_->setWordWrap(true);
    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("DifficultyTechniques"));
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    close_ = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(level_);
    layout->addWidget(details_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
    RetranslateUi();
}

void DifficultyWindow::RetranslateUi() {
    setWindowTitle(tr("難易度"));
    setAccessibleName(tr("難易度"));
    table_->setHorizontalHeaderLabels({tr("解き方"), tr("回数")});
    table_->setAccessibleName(tr("使った解き方と回数"));
    close_->setText(tr("閉じる"));
    if (rating_) ShowRating(*rating_);
    else if (stopped_) ShowStopped();
    else ShowBoardChanged();
}

void DifficultyWindow::ShowBoardChanged() {
    rating_.reset();
    stopped_ = false;
    level_->setText(tr("盤面が変わりました"));
    details_->setText(tr("新しい盤面の難易度を調べています…"));
    table_->setRowCount(0);
}

void DifficultyWindow::ShowStopped() {
    rating_.reset();
    stopped_ = true;
    level_->setText(tr("盤面が変わりました"));
    details_->setText(tr("難易度を調べるのを中止しました。「難易度」（Ctrl+D）でもう一度調べられます。"));
    table_->setRowCount(0);
}

void DifficultyWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) RetranslateUi();
}

void DifficultyWindow::ShowRating(const analysis::Rating& r) {
    rating_ = r;
    stopped_ = false;
    level_->setText(LevelTitle(r.level));
    QString details;
    if (r.solutions == 0) {
        details = tr("この問題には解がありません。");
    } else if (r.solutions > 1) {
        details = tr("この問題には解が複数あるので、論理だけでは解けません。");
    } else {
        if (r.level == analysis::kBeyondLogic)
            details = tr("このプログラムの解き方では最後まで解けません。途中までの手順：\n");
        details += tr("点数：%1（%2 手）").arg(r.score).arg(r.steps);
        if (r.level != analysis::kBeyondLogic)
            details += tr("\nSE 評価（推定）：%1").arg(QString::fromStdString(analysis::SeRatingText(r.seRating)));
        if (r.hardest) details += tr("\nいちばん難しい解き方：%1").arg(TechniqueTitle(*r.hardest));
    }
    details_->setText(details);
    table_->setRowCount(0);
    for (const analysis::TechniqueInfo& t : analysis::kTechniques) {
        const int n = r.counts[static_cast<int>(t.technique)];
        if (n == 0) continue;
        const int row = table_->rowCount();
        table_->insertRow(row);
        table_->setItem(row, 0, new QTableWidgetItem(TechniqueTitle(t.technique)));
        auto* count = new QTableWidgetItem(QString::number(n));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, 1, count);
    }
}

}  // namespace masume
