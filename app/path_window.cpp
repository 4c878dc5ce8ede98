#include "app/path_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "analysis/rating.h"
#include "analysis/technique_table.h"
#include "app/object_names.h"
#include "app/translation.h"
#include "view/fonts.h"

namespace masume {

PathWindow::PathWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    namespace n = object_names;
    setObjectName(QString::fromLatin1(n::kPathWindow));
    setFont(UiFont(13, false));
    title_ = new QLabel(this);
    title_->setObjectName(QString::fromLatin1(n::kPathTitle));
    title_->setFont(UiFont(16, true));
    title_->setWordWrap(true);
    details_ = new QLabel(this);
    details_->setObjectName(QString::fromLatin1(n::kPathDetails));
    details_->setWordWrap(true);
    details_->setTextFormat(Qt::PlainText);

    table_ = new QTableWidget(0, kColumnCount, this);
    table_->setObjectName(QString::fromLatin1(n::kPathRows));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->verticalHeader()->hide();
    // One line of text a row: a solve of fifty steps is a long list.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().lineSpacing() + 6);
    QHeaderView* header = table_->horizontalHeader();
    // The short columns as wide as they need; the technique and the
    // sentence share the rest, cut short where it is narrow (the whole
    // sentence of the row chosen stands below), so that no row scrolls.
    for (int c : {kMarkColumn, kNumberColumn, kLevelColumn})
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kTechniqueColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kSentenceColumn, QHeaderView::Stretch);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Some rows show however small the window gets.
    table_->setMinimumHeight(6 * table_->fontMetrics().lineSpacing() + 24);
    // Each column's heading as an item of its own, so that the marker's
    // carries its meaning as a tooltip.
    for (int c = 0; c < kColumnCount; ++c) table_->setHorizontalHeaderItem(c, new QTableWidgetItem);

    // The whole sentence of the row chosen, read-only and selectable as the
    // hint's text is, so that assistive technology reads it.
    sentence_ = new QPlainTextEdit(this);
    sentence_->setObjectName(QString::fromLatin1(n::kPathSentence));
    sentence_->setReadOnly(true);
    sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sentence_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    sentence_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sentence_->setContextMenuPolicy(Qt::NoContextMenu);
    sentence_->setFocusPolicy(Qt::NoFocus);
    sentence_->setMaximumHeight(4 * sentence_->fontMetrics().lineSpacing() + 12);

    advance_ = new QPushButton(this);
    advance_->setObjectName(QString::fromLatin1(n::kPathAdvance));
    export_ = new QPushButton(this);
    export_->setObjectName(QString::fromLatin1(n::kPathExport));
    close_ = new QPushButton(this);
    close_->setObjectName(QString::fromLatin1(n::kPathClose));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(advance_);
    buttons->addWidget(export_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(details_);
    layout->addWidget(table_, 1);
    layout->addWidget(sentence_);
    layout->addLayout(buttons);
    // The rows take the keys first: Up and Down walk through the steps.
    setFocusProxy(table_);

    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        ShowChosenSentence();
        EnableButtons();
        emit rowChosen(chosenRow());
    });
    connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == chosenRow()) emit rowChosen(index.row());
    });
    connect(advance_, &QPushButton::clicked, this, [this] {
        if (chosenRow() >= 0) emit advanceRequested(chosenRow());
    });
    connect(export_, &QPushButton::clicked, this, &PathWindow::exportRequested);
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
    RetranslateUi();
}

// The table goes only with the window's children, after this window's own
// part is gone: no word of its selection may reach that part then.
PathWindow::~PathWindow() { table_->selectionModel()->disconnect(this); }

int PathWindow::chosenRow() const {
    const QModelIndexList chosen = table_->selectionModel()->selectedRows();
    return chosen.isEmpty() ? -1 : chosen.first().row();
}

void PathWindow::ShowPath(const analysis::SolutionPath& path) {
    path_ = path;
    stopped_ = false;
    {
        // A new path starts with no row chosen; the old choice is not news.
        const QSignalBlocker quiet(table_->selectionModel());
        table_->clearSelection();
        table_->setRowCount(0);
    }
    Fill();
    table_->scrollToTop();
}

void PathWindow::ShowBoardChanged() {
    path_.reset();
    stopped_ = false;
    RetranslateUi();
}

void PathWindow::ShowStopped() {
    path_.reset();
    stopped_ = true;
    RetranslateUi();
}

void PathWindow::RetranslateUi() {
    setWindowTitle(tr("解答手順"));
    setAccessibleName(tr("解答手順"));
    table_->setAccessibleName(tr("解答手順の一手ずつ"));
    sentence_->setAccessibleName(tr("選んだ手の説明"));
    const QString headings[kColumnCount] = {QStringLiteral("★"), tr("手"), tr("解き方"), tr("レベル"), tr("説明")};
    for (int c = 0; c < kColumnCount; ++c) table_->horizontalHeaderItem(c)->setText(headings[c]);
    table_->horizontalHeaderItem(kMarkColumn)->setToolTip(tr("★：いちばん難しい部分の手"));
    advance_->setText(tr("ここまで進める"));
    advance_->setToolTip(tr("最初の手から選んだ手までを、1手ずつ手順として記録します。"));
    export_->setText(tr("書き出し"));
    export_->setToolTip(tr("解答手順を、盤の図の付いたHTMLファイルに書き出します。"));
    close_->setText(tr("閉じる"));
    if (path_) {
        Fill();
        return;
    }
    title_->setText(tr("盤面が変わりました"));
    details_->setText(stopped_ ? tr("解答手順を調べるのを中止しました。「解答手順」（Ctrl+L）でもう一度調べられます。")
                               : tr("新しい盤面の解答手順を調べています…"));
    {
        const QSignalBlocker quiet(table_->selectionModel());
        table_->setRowCount(0);
    }
    ShowChosenSentence();
    EnableButtons();
}

void PathWindow::Fill() {
    const analysis::SolutionPath& path = *path_;
    const Language language = CurrentLanguage();
    if (path.verdict != analysis::Verdict::Step) {
        // Nothing to solve: said as the hint says it.
        analysis::Hint hint;
        hint.verdict = path.verdict;
        hint.cell = path.cell;
        hint.digit = path.digit;
        title_->setText(VerdictTitle(path.verdict));
        details_->setText(Utf8(words::HintText(hint, language)));
    } else {
        const analysis::Rating& rating = path.summary.rating;
        title_->setText(LevelTitle(rating.level));
        QStringList lines;
        lines << tr("点数：%1（%2 手）").arg(rating.score).arg(static_cast<int>(path.rows.size()));
        if (path.summary.solved) lines << tr("この手順で最後まで解けます。");
        else if (path.rows.empty()) lines << tr("この盤面から論理で進める一手が見つかりません。");
        else lines << tr("このプログラムの解き方では最後まで解けません（%1 手まで）。").arg(path.rows.back().number);
        int hardest = 0;
        for (const analysis::PathRow& row : path.rows) hardest += row.hardest ? 1 : 0;
        if (hardest > 0)
            lines << tr("いちばん難しい部分（★）：%1の %2 手").arg(LevelName(path.summary.topLevel)).arg(hardest);
        // By their short names: the rows name each technique in full.
        QStringList counts;
        for (const analysis::TechniqueInfo& t : analysis::kTechniques)
            if (const int n = rating.counts[static_cast<int>(t.technique)]; n > 0)
                counts << tr("%1 ×%2").arg(Utf8(words::TechniqueName(t.technique, language))).arg(n);
        if (!counts.isEmpty()) lines << tr("解き方ごとの手数：") + counts.join(tr("、"));
        details_->setText(lines.join(QLatin1Char('\n')));
    }

    // The rows, said again in the language on show; the row chosen stays.
    const int chosen = chosenRow();
    {
        const QSignalBlocker quiet(table_->selectionModel());
        table_->setRowCount(static_cast<int>(path.rows.size()));
        for (int i = 0; i < table_->rowCount(); ++i) {
            const analysis::PathRow& row = path.rows[static_cast<std::size_t>(i)];
            const QString texts[kColumnCount] = {row.hardest ? QStringLiteral("★") : QString(),
                                                 QString::number(row.number), TechniqueTitle(row.technique),
                                                 LevelName(row.level), Utf8(words::Explain(row.step, language).text)};
            for (int c = 0; c < kColumnCount; ++c) {
                auto* item = new QTableWidgetItem(texts[c]);
                if (c == kNumberColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (c == kMarkColumn) item->setTextAlignment(Qt::AlignCenter);
                if (row.hardest) {
                    QFont bold = font();
                    bold.setBold(true);
                    item->setFont(bold);
                    item->setToolTip(tr("いちばん難しい部分の手です。"));
                }
                table_->setItem(i, c, item);
            }
        }
        if (chosen >= 0 && chosen < table_->rowCount()) table_->selectRow(chosen);
        // Else no row is current either, so that the first Down chooses
        // the first step.
        else table_->setCurrentIndex(QModelIndex());
    }
    ShowChosenSentence();
    EnableButtons();
}

void PathWindow::ShowChosenSentence() {
    const int row = chosenRow();
    if (!path_ || path_->rows.empty()) {
        sentence_->clear();
        return;
    }
    if (row < 0) {
        sentence_->setPlainText(tr("手を選ぶと、その手の前の盤面と印を盤に示します。"));
        return;
    }
    const analysis::PathRow& r = path_->rows[static_cast<std::size_t>(row)];
    const words::Sentence s = words::Explain(r.step, CurrentLanguage());
    sentence_->setPlainText(tr("%1 手目　%2：").arg(r.number).arg(TechniqueTitle(r.technique)) +
                            Utf8(s.full.empty() ? s.text : s.full));
}

void PathWindow::EnableButtons() {
    advance_->setEnabled(path_ && chosenRow() >= 0);
    export_->setEnabled(path_.has_value());
}

void PathWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) RetranslateUi();
}

void PathWindow::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Not when the window system hides it with the main window minimised:
    // it comes back as it was.
    if (!e->spontaneous()) emit closed();
}

}  // namespace masume
