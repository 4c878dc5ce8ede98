// The dialogs that ask for puzzles to be made: 「新しい問題」 (one puzzle,
// taken in as a problem file) and 「問題集を印刷」 (a booklet of them).
// Both ask for the level, the mode, the symmetry of the givens and an
// optional seed (the same seed and choices make the same puzzle everywhere),
// or, in place of the level, a technique to practise (analysis/practice.h):
// the list offers those that can be made in the mode chosen;
// the booklet also for how many, how many a page, whether the solutions
// follow and whether the headings name each puzzle's estimated rating.
// What they ask for is plain data, so that the window's tests can answer
// through the dialogs seam (dialogs.h).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdint>
#include <optional>

#include "analysis/generate.h"

namespace masume {

struct PuzzleRequest {
    bool xMode = false;
    int level = 3;
    analysis::Symmetry symmetry = analysis::Symmetry::Rotate180;
    std::optional<std::uint64_t> seed;  // none: a new one is drawn
    // A technique to practise instead of the level: the puzzle's solve uses
    // it and nothing harder.
    std::optional<analysis::Technique> technique;
};

struct BookletRequest {
    PuzzleRequest puzzles;
    int count = 10;   // 1 to 100
    int perPage = 4;  // 1, 2, 4 or 6
    bool solutions = false;
    // Each heading adds the puzzle's estimated rating on Sudoku Explainer's
    // scale (analysis/se_rating.h): 「SE 7.2」.
    bool seRating = false;
};

// The level, mode, symmetry and seed fields, shared by both dialogs.
class PuzzleChoices : public QWidget {
    Q_OBJECT
public:
    explicit PuzzleChoices(QWidget* parent = nullptr);
    void set(const PuzzleRequest& request);
    PuzzleRequest request() const;

    QComboBox* level;
    QComboBox* technique;  // 「なし」 first, then the techniques offered in the mode
    QRadioButton* basicMode;
    QRadioButton* xMode;
    QComboBox* symmetry;
    QLineEdit* seed;  // digits, or empty for a new seed

protected:
    void changeEvent(QEvent* e) override;

private:
    // The techniques offered in the mode chosen, keeping the one chosen
    // when it is offered there too; the level is chosen only without one.
    void FillTechniques();
};

class NewPuzzleDialog : public QDialog {
    Q_OBJECT
public:
    NewPuzzleDialog(const PuzzleRequest& preset, QWidget* parent = nullptr);
    PuzzleRequest request() const { return choices->request(); }

    PuzzleChoices* choices;
    QDialogButtonBox* buttons;
};

class BookletDialog : public QDialog {
    Q_OBJECT
public:
    BookletDialog(const BookletRequest& preset, QWidget* parent = nullptr);
    BookletRequest request() const;

    QSpinBox* count;
    PuzzleChoices* choices;
    QComboBox* perPage;
    QCheckBox* solutions;
    QCheckBox* seRating;
    QDialogButtonBox* buttons;
};

}  // namespace masume
