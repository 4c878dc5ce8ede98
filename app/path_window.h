// The 「解答手順」 window: the whole logical solve from the step on show,
// one row per step (its number, technique, level and short sentence), the
// steps of the hard part (the solve's top level) in bold with a ★ of their
// own, and a summary above them: the level, the score, the steps of each
// technique, and whether the rows solve the board; for a board that cannot
// be solved, what the hint says of it instead.  The whole sentence of the
// row chosen stands below the rows.
//
// The window only shows and asks: choosing a row, 「ここまで進める」 and
// 「書き出し」 are signals that PathCommands (app/path_commands.h) answers,
// since they draw on the board and record steps.  It keeps the path it
// shows, so that a change of language says every row again in the new
// language without another search.  Not modal; it stands beside the main
// window and closes with Escape.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <optional>

#include "analysis/solution_path.h"

namespace masume {

class PathWindow : public QWidget {
    Q_OBJECT
public:
    explicit PathWindow(QWidget* parent = nullptr);
    ~PathWindow() override;

    // The path found for the step on show, no row chosen.
    void ShowPath(const analysis::SolutionPath& path);
    // The step on show is no longer the one the path starts from: the
    // window says so and shows no rows until the new path comes.
    void ShowBoardChanged();
    // ... and the search for the new path was stopped.
    void ShowStopped();

    // The path on show, if any (none while a new one is sought).
    const std::optional<analysis::SolutionPath>& path() const { return path_; }
    // The row chosen (an index into path()->rows), or -1.
    int chosenRow() const;

    QLabel* title() const { return title_; }
    QLabel* details() const { return details_; }
    QTableWidget* rows() const { return table_; }
    QPlainTextEdit* sentence() const { return sentence_; }
    QPushButton* advanceButton() const { return advance_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* closeButton() const { return close_; }

    // The table's columns.
    enum Column { kMarkColumn, kNumberColumn, kTechniqueColumn, kLevelColumn, kSentenceColumn, kColumnCount };

signals:
    // A row was chosen (by a click or the keys; -1: none): whoever fills
    // the window shows it on the board.  A click on the row already chosen
    // says so again, so that it comes back on a board drawn anew since.
    void rowChosen(int row);
    // 「ここまで進める」 with the row chosen.
    void advanceRequested(int row);
    void exportRequested();
    // The window was closed (by 「閉じる」, Escape, its frame or the main
    // window's Escape).
    void closed();

protected:
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Every text in the language on show, the path on show included.
    void RetranslateUi();
    // The summary and the rows of the path on show, in the language on
    // show, keeping the row chosen.
    void Fill();
    void ShowChosenSentence();
    void EnableButtons();

    QLabel* title_;
    QLabel* details_;
    QTableWidget* table_;
    QPlainTextEdit* sentence_;
    QPushButton* advance_;
    QPushButton* export_;
    QPushButton* close_;
    std::optional<analysis::SolutionPath> path_;
    bool stopped_ = false;  // without a path: its search was stopped
};

}  // namespace masume
