#include "app/puzzle_dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "analysis/rating.h"
#include "words/words.h"

namespace masume {

namespace {

// The symmetries in the order the list offers them, with their names.
struct SymmetryChoice {
    analysis::Symmetry symmetry;
    const char* name;
};
constexpr SymmetryChoice kSymmetries[] = {
    {analysis::Symmetry::Rotate180, "180°回転"},
    {analysis::Symmetry::Mirror, "左右対称"},
    {analysis::Symmetry::Diagonal, "対角線対称"},
    {analysis::Symmetry::None, "なし"},
};

QString LevelName(int level) {
    return QStringLiteral("%1 %2（%3）")
        .arg(level)
        .arg(QString::fromStdString(words::LevelName(level, words::Language::Japanese)),
             QString::fromStdString(words::LevelName(level, words::Language::English)));
}

void Japanese(QDialogButtonBox* buttons) {
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
}

}  // namespace

PuzzleChoices::PuzzleChoices(QWidget* parent) : QWidget(parent) {
    level = new QComboBox(this);
    level->setObjectName(QStringLiteral("levelChoice"));
    for (int l = analysis::kLowestLevel; l <= analysis::kHighestLevel; ++l) level->addItem(LevelName(l), l);
    basicMode = new QRadioButton(QStringLiteral("B（ﾍﾞｰｼｯｸ）"), this);
    basicMode->setObjectName(QStringLiteral("basicChoice"));
    xMode = new QRadioButton(QStringLiteral("X（対角線あり）"), this);
    xMode->setObjectName(QStringLiteral("xChoice"));
    symmetry = new QComboBox(this);
    symmetry->setObjectName(QStringLiteral("symmetryChoice"));
    for (const SymmetryChoice& c : kSymmetries)
        symmetry->addItem(QString::fromUtf8(c.name), static_cast<int>(c.symmetry));
    seed = new QLineEdit(this);
    seed->setObjectName(QStringLiteral("seedChoice"));
    seed->setPlaceholderText(QStringLiteral("空なら新しく選びます"));
    seed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,19}")), seed));

    auto* modes = new QHBoxLayout;
    modes->addWidget(basicMode);
    modes->addWidget(xMode);
    modes->addStretch();
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("難易度(&L)："), level);
    form->addRow(QStringLiteral("モード："), modes);
    form->addRow(QStringLiteral("配置の対称(&Y)："), symmetry);
    form->addRow(QStringLiteral("シード(&E)："), seed);
    set(PuzzleRequest{});
}

void PuzzleChoices::set(const PuzzleRequest& r) {
    level->setCurrentIndex(std::max(0, level->findData(r.level)));
    (r.xMode ? xMode : basicMode)->setChecked(true);
    symmetry->setCurrentIndex(std::max(0, symmetry->findData(static_cast<int>(r.symmetry))));
    seed->setText(r.seed ? QString::number(*r.seed) : QString());
}

PuzzleRequest PuzzleChoices::request() const {
    PuzzleRequest r;
    r.level = level->currentData().toInt();
    r.xMode = xMode->isChecked();
    r.symmetry = static_cast<analysis::Symmetry>(symmetry->currentData().toInt());
    bool ok = false;
    const qulonglong s = seed->text().toULongLong(&ok);
    if (ok) r.seed = s;
    return r;
}

NewPuzzleDialog::NewPuzzleDialog(const PuzzleRequest& preset, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("newPuzzleDialog"));
    setWindowTitle(QStringLiteral("新しい問題"));
    choices = new PuzzleChoices(this);
    choices->set(preset);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Japanese(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

BookletDialog::BookletDialog(const BookletRequest& preset, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("bookletDialog"));
    setWindowTitle(QStringLiteral("問題集を印刷"));
    count = new QSpinBox(this);
    count->setObjectName(QStringLiteral("countChoice"));
    count->setRange(1, 100);
    count->setValue(preset.count);
    choices = new PuzzleChoices(this);
    choices->set(preset.puzzles);
    perPage = new QComboBox(this);
    perPage->setObjectName(QStringLiteral("perPageChoice"));
    for (int n : {1, 2, 4, 6}) perPage->addItem(QString::number(n), n);
    perPage->setCurrentIndex(std::max(0, perPage->findData(preset.perPage)));
    solutions = new QCheckBox(QStringLiteral("最後に解答を付ける(&A)"), this);
    solutions->setObjectName(QStringLiteral("solutionsChoice"));
    solutions->setChecked(preset.solutions);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Japanese(buttons);

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("問題の数(&N)："), count);
    auto* bottom = new QFormLayout;
    bottom->addRow(QStringLiteral("1ページの問題数(&P)："), perPage);
    bottom->addRow(QString(), solutions);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(choices);
    layout->addLayout(bottom);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

BookletRequest BookletDialog::request() const {
    BookletRequest r;
    r.puzzles = choices->request();
    r.count = count->value();
    r.perPage = perPage->currentData().toInt();
    r.solutions = solutions->isChecked();
    return r;
}

}  // namespace masume
