// The modal side of the program: message boxes, the error report and the
// beep.  The window asks through this seam so that tests can answer.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/puzzle_dialogs.h"

class QWidget;
class QPrinter;

namespace masume {

// What a file dialog is asked with.
struct FileDialogSpec {
    QString title;
    QStringList filters;  // the first is selected
    QString defaultSuffix;
    QString directory;
    QString proposedName;  // save only
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal box with the text and an OK button, titled "Masume".
    virtual void Message(const QString& text) = 0;
    // The report of a failure inside a command; the program goes on.
    virtual void ErrorReport(const QString& text) = 0;
    // A question with Yes and No (No the default); true for Yes.
    virtual bool Ask(const QString& question) = 0;
    virtual void Beep() = 0;
    // The chosen path, or nullopt when the user cancelled.  The open dialog
    // offers the path last chosen in it; the save dialog asks before
    // replacing an existing file.
    virtual std::optional<QString> OpenFileName(const FileDialogSpec& spec) = 0;
    virtual std::optional<QString> SaveFileName(const FileDialogSpec& spec) = 0;
    // The platform's print dialog (printing to a PDF file included); false
    // when the user cancelled.
    virtual bool SetUpPrinter(QPrinter& printer) = 0;
    // 「新しい問題」 and 「問題集を印刷」: what to make, from these choices;
    // nullopt when the user cancelled.
    virtual std::optional<PuzzleRequest> AskNewPuzzle(const PuzzleRequest& preset) = 0;
    virtual std::optional<BookletRequest> AskBooklet(const BookletRequest& preset) = 0;
};

// Real message boxes and the desktop's bell.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void Message(const QString& text) override;
    void ErrorReport(const QString& text) override;
    bool Ask(const QString& question) override;
    void Beep() override;
    std::optional<QString> OpenFileName(const FileDialogSpec& spec) override;
    std::optional<QString> SaveFileName(const FileDialogSpec& spec) override;
    bool SetUpPrinter(QPrinter& printer) override;
    std::optional<PuzzleRequest> AskNewPuzzle(const PuzzleRequest& preset) override;
    std::optional<BookletRequest> AskBooklet(const BookletRequest& preset) override;

private:
    QWidget* parent_;
    QString lastOpened_;
};

}  // namespace masume
