// The hint window: a small window beside the main window that names the
// next step's technique and explains it, with a button that applies it.
// It is not modal: the main window stays usable while it is open.
//
// A forcing chain or net draws all its branches at once, too many lines to
// follow; for such a step a row of 「前」 and 「次」 steps through its views:
// the overview (「全体」: where it starts and what it concludes), then each
// branch alone, named by its assumption.  Past either end it wraps round,
// so that the focus stays on the button pressed; Left and Right do the
// same while the row is on show.  Every other hint has no such row.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>
#include <vector>

namespace masume {

class HintWindow : public QWidget {
    Q_OBJECT
public:
    explicit HintWindow(QWidget* parent = nullptr);

    // Shows a hint: its title (the technique, or what kind of answer it is),
    // its text, and whether it can be applied.  fullText, when given, is the
    // whole of a text shortened for the window (a long net): 「すべて表示」
    // switches to it and back.  It shows no branches until ShowBranches.
    void ShowHint(const QString& title, const QString& text, bool applicable, const QString& fullText = QString());

    // What a branch assumes: the cell holds the digit (on) or lacks it.
    struct Branch {
        int cell = 0;
        int digit = 0;
        bool on = true;
    };
    // The branches of the hint on show, in order, shown from the overview;
    // none: no row.
    void ShowBranches(std::vector<Branch> branches);
    // The view on show: 0 the overview, k branch k.
    int shownView() const { return view_; }
    QWidget* branchRow() const { return branchRow_; }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QLabel* branchLabel() const { return branchLabel_; }

    QLabel* title() const { return title_; }
    QPlainTextEdit* text() const { return text_; }
    // The sentence as shown.
    QString shownText() const { return text_->toPlainText(); }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* fullButton() const { return full_; }

signals:
    void applyRequested();
    // 「前」 or 「次」 chose the view (0 the overview, k branch k): whoever
    // fills the window draws it.
    void viewChosen(int view);
    // The language on show changed: whoever fills the window shows its
    // hint again in the new language.
    void languageChanged();

protected:
    void changeEvent(QEvent* e) override;

private:
    void RetranslateUi();
    // Goes by `by` views, round past the ends, and says so.
    void StepBy(int by);
    void LabelView();

    QLabel* title_;
    QPlainTextEdit* text_;
    QPushButton* apply_;
    QPushButton* close_;
    QPushButton* full_;
    QString titleText_, shortText_, fullText_;
    bool showingFull_ = false;
    QWidget* branchRow_;
    QPushButton* previous_;
    QPushButton* next_;
    QLabel* branchLabel_;
    QShortcut* previousKey_;
    QShortcut* nextKey_;
    std::vector<Branch> branches_;
    int view_ = 0;
};

}  // namespace masume
