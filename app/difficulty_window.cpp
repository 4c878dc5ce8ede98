#include "app/difficulty_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "analysis/technique_table.h"
#include "view/fonts.h"
#include "words/words.h"

namespace masume {

DifficultyWindow::DifficultyWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("DifficultyWindow"));
    setWindowTitle(QStringLiteral("難易度"));
    setAccessibleName(QStringLiteral("難易度"));
    setFont(UiFont(13, false));
    level_ = new QLabel(this);
    level_->setObjectName(QStringLiteral("DifficultyLevel"));
    level_->setFont(UiFont(16, true));
    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("DifficultyDetails"));
    details_->setWordWrap(true);
    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("DifficultyTechniques"));
    table_->setHorizontalHeaderLabels({QStringLiteral("解き方"), QStringLiteral("回数")});
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAccessibleName(QStringLiteral("使った解き方と回数"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(level_);
    layout->addWidget(details_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
}

void DifficultyWindow::ShowRating(const analysis::Rating& r) {
    level_->setText(QStringLiteral("%1（%2）")
                        .arg(QString::fromStdString(words::LevelName(r.level, words::Language::Japanese)),
                             QString::fromStdString(words::LevelName(r.level, words::Language::English))));
    QString details;
    if (r.solutions == 0) {
        details = QStringLiteral("この問題には解がありません。");
    } else if (r.solutions > 1) {
        details = QStringLiteral("この問題には解が複数あるので、論理だけでは解けません。");
    } else {
        if (r.level == analysis::kBeyondLogic)
            details = QStringLiteral("このプログラムの解き方では最後まで解けません。途中までの手順：\n");
        details += QStringLiteral("点数：%1（%2 手）").arg(r.score).arg(r.steps);
        if (r.hardest)
            details += QStringLiteral("\nいちばん難しい解き方：%1")
                           .arg(QString::fromStdString(words::TechniqueTitle(*r.hardest, words::Language::Japanese)));
    }
    details_->setText(details);
    table_->setRowCount(0);
    for (const analysis::TechniqueInfo& t : analysis::kTechniques) {
        const int n = r.counts[static_cast<int>(t.technique)];
        if (n == 0) continue;
        const int row = table_->rowCount();
        table_->insertRow(row);
        table_->setItem(row, 0,
                        new QTableWidgetItem(
                            QString::fromStdString(words::TechniqueTitle(t.technique, words::Language::Japanese))));
        auto* count = new QTableWidgetItem(QString::number(n));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, 1, count);
    }
}

}  // namespace masume
