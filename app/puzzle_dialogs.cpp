#include "app/puzzle_dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "analysis/practice.h"
#include "analysis/rating.h"
#include "app/translation.h"

namespace masume {

namespace {

// The symmetries in the order the list offers them, with their names.
struct SymmetryChoice {
    // Stored in the list as an int and cast back in PuzzleChoices::request().
    analysis::Symmetry symmetry;
    const char* name;
};
constexpr SymmetryChoice kSymmetries[] = {
    {analysis::Symmetry::Rotate180, QT_TRANSLATE_NOOP("PuzzleChoices", "180°回転")},
    {analysis::Symmetry::Mirror, QT_TRANSLATE_NOOP("PuzzleChoices", "左右対称")},
    {analysis::Symmetry::Diagonal, QT_TRANSLATE_NOOP("PuzzleChoices", "対角線対称")},
    {analysis::Symmetry::None, QT_TRANSLATE_NOOP("PuzzleChoices", "なし")},
};

// 「3 中級（Medium）」
QString LevelChoice(int level) { return QStringLiteral("%1 %2").arg(level).arg(LevelTitle(level)); }

// The buttons' texts in the language on show, whatever Qt's own
// translations hold.
void Translate(QDialogButtonBox* buttons) {
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("PuzzleChoices", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("PuzzleChoices", "キャンセル"));
}

}  // namespace

PuzzleChoices::PuzzleChoices(QWidget* parent) : QWidget(parent) {
    level = new QComboBox(this);
    level->setObjectName(QStringLiteral("levelChoice"));
    for (int l = analysis::kLowestLevel; l <= analysis::kHighestLevel; ++l) level->addItem(LevelChoice(l), l);
    basicMode = new QRadioButton(tr("B（ﾍﾞｰｼｯｸ）"), this);
    basicMode->setObjectName(QStringLiteral("basicChoice"));
    xMode = new QRadioButton(tr("X（対角線あり）"), this);
    xMode->setObjectName(QStringLiteral("xChoice"));
    symmetry = new QComboBox(this);
    symmetry->setObjectName(QStringLiteral("symmetryChoice"));
    for (const SymmetryChoice& c : kSymmetries)
        symmetry->addItem(QCoreApplication::translate("PuzzleChoices", c.name), static_cast<int>(c.symmetry));
    seed = new QLineEdit(this);
    seed->setObjectName(QStringLiteral("seedChoice"));
    seed->setPlaceholderText(tr("空なら新しく選びます"));
    seed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,19}")), seed));
    technique = new QComboBox(this);
    technique->setObjectName(QStringLiteral("techniqueChoice"));
    FillTechniques();
    connect(xMode, &QRadioButton::toggled, this, [this] { FillTechniques(); });
    connect(technique, &QComboBox::currentIndexChanged, this,
            [this] { level->setEnabled(technique->currentData().toInt() < 0); });

    auto* modes = new QHBoxLayout;
    modes->addWidget(basicMode);
    modes->addWidget(xMode);
    modes->addStretch();
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("難易度(&L)："), level);
    form->addRow(tr("練習する手筋(&T)："), technique);
    form->addRow(tr("モード："), modes);
    form->addRow(tr("配置の対称(&Y)："), symmetry);
    form->addRow(tr("シード(&E)："), seed);
    set(PuzzleRequest{});
}

void PuzzleChoices::FillTechniques() {
    const int chosen = technique->count() > 0 ? technique->currentData().toInt() : -1;
    const QSignalBlocker quiet(technique);
    technique->clear();
    technique->addItem(tr("なし（難易度で作る）"), -1);
    for (analysis::Technique t : analysis::PracticeTechniques(xMode->isChecked()))
        technique->addItem(TechniqueTitle(t), static_cast<int>(t));
    technique->setCurrentIndex(std::max(0, technique->findData(chosen)));
    level->setEnabled(technique->currentData().toInt() < 0);
}

void PuzzleChoices::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) FillTechniques();
}

void PuzzleChoices::set(const PuzzleRequest& r) {
    level->setCurrentIndex(std::max(0, level->findData(r.level)));
    (r.xMode ? xMode : basicMode)->setChecked(true);
    FillTechniques();
    technique->setCurrentIndex(std::max(0, technique->findData(r.technique ? static_cast<int>(*r.technique) : -1)));
    symmetry->setCurrentIndex(std::max(0, symmetry->findData(static_cast<int>(r.symmetry))));
    seed->setText(r.seed ? QString::number(*r.seed) : QString());
}

PuzzleRequest PuzzleChoices::request() const {
    PuzzleRequest r;
    r.level = level->currentData().toInt();
    r.xMode = xMode->isChecked();
    r.symmetry = static_cast<analysis::Symmetry>(symmetry->currentData().toInt());
    if (const int t = technique->currentData().toInt(); t >= 0) r.technique = static_cast<analysis::Technique>(t);
    bool ok = false;
    const qulonglong s = seed->text().toULongLong(&ok);
    if (ok) r.seed = s;
    return r;
}

NewPuzzleDialog::NewPuzzleDialog(const PuzzleRequest& preset, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("newPuzzleDialog"));
    setWindowTitle(tr("新しい問題"));
    choices = new PuzzleChoices(this);
    choices->set(preset);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Translate(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

BookletDialog::BookletDialog(const BookletRequest& preset, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("bookletDialog"));
    setWindowTitle(tr("問題集を印刷"));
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
    solutions = new QCheckBox(tr("最後に解答を付ける(&A)"), this);
    solutions->setObjectName(QStringLiteral("solutionsChoice"));
    solutions->setChecked(preset.solutions);
    seRating = new QCheckBox(tr("見出しに SE 評価を入れる(&R)"), this);
    seRating->setObjectName(QStringLiteral("seRatingChoice"));
    seRating->setChecked(preset.seRating);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Translate(buttons);

    auto* top = new QFormLayout;
    top->addRow(tr("問題の数(&N)："), count);
    auto* bottom = new QFormLayout;
    bottom->addRow(tr("1ページの問題数(&P)："), perPage);
    bottom->addRow(QString(), solutions);
    bottom->addRow(QString(), seRating);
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
    r.seRating = seRating->isChecked();
    return r;
}

}  // namespace masume
