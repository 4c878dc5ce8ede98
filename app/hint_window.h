// The hint window: a small window beside the main window that names the
// next step's technique and explains it, with a button that applies it.
// It is not modal: the main window stays usable while it is open.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace masume {

class HintWindow : public QWidget {
    Q_OBJECT
public:
    explicit HintWindow(QWidget* parent = nullptr);

    // Shows a hint: its title (the technique, or what kind of answer it is),
    // its text, and whether it can be applied.  fullText, when given, is the
    // whole of a text shortened for the window (a long net): 「すべて表示」
    // switches to it and back.
    void ShowHint(const QString& title, const QString& text, bool applicable, const QString& fullText = QString());

    QLabel* title() const { return title_; }
    QPlainTextEdit* text() const { return text_; }
    // The sentence as shown.
    QString shownText() const { return text_->toPlainText(); }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* fullButton() const { return full_; }

signals:
    void applyRequested();
    // The language on show changed: whoever fills the window shows its
    // hint again in the new language.
    void languageChanged();

protected:
    void changeEvent(QEvent* e) override;

private:
    void RetranslateUi();

    QLabel* title_;
    QPlainTextEdit* text_;
    QPushButton* apply_;
    QPushButton* close_;
    QPushButton* full_;
    QString titleText_, shortText_, fullText_;
    bool showingFull_ = false;
};

}  // namespace masume
