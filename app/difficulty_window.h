// The difficulty window: what 「難易度」 found of the puzzle (its givens):
// the level, the score, Masume's estimate of its rating on Sudoku
// Explainer's scale, the hardest technique its solve needs, and a table
// of the techniques the solve used with how often.  Not modal; it stands
// beside the main window and closes with Escape.
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "analysis/rating.h"

namespace masume {

class DifficultyWindow : public QWidget {
    Q_OBJECT
public:
    explicit DifficultyWindow(QWidget* parent = nullptr);

    void ShowRating(const analysis::Rating& rating);
    // The puzzle on show is no longer the one rated: the window says so,
    // and shows no rating, until the new one comes.
    void ShowBoardChanged();
    // ... and the search for the new rating was stopped.
    void ShowStopped();

    QLabel* level() const { return level_; }
    QLabel* details() const { return details_; }
    QTableWidget* techniques() const { return table_; }

protected:
    void changeEvent(QEvent* e) override;

private:
    // Every text in the language on show, the rating on show included.
    void RetranslateUi();

    QLabel* level_;
    QLabel* details_;
    QTableWidget* table_;
    QPushButton* close_;
    std::optional<analysis::Rating> rating_;
    bool stopped_ = false;  // without a rating: its search was stopped
};

}  // namespace masume
