// Dialogs that answer at once and remember what they were asked.
#pragma once

#include <QString>
#include <QStringList>
#include <QPrinter>
#include <functional>
#include <utility>
#include <vector>

#include "app/dialogs.h"

namespace masume::testing {

class FakeDialogs : public Dialogs {
public:
    void Message(const QString& text) override {
        messages << text;
        log << QStringLiteral("Message ") + text;
        if (onMessage) onMessage();
    }
    void ErrorReport(const QString& text) override {
        errors << text;
        log << QStringLiteral("Error ") + text;
    }
    bool Ask(const QString& question) override {
        questions << question;
        log << QStringLiteral("Ask ") + question;
        return askAnswer;
    }
    void Beep() override {
        ++beeps;
        log << QStringLiteral("Beep");
    }
    std::optional<QString> OpenFileName(const FileDialogSpec& spec) override {
        opened.push_back(spec);
        log << QStringLiteral("Open ") + spec.title;
        return std::exchange(openAnswer, std::nullopt);
    }
    std::optional<QString> SaveFileName(const FileDialogSpec& spec) override {
        saved.push_back(spec);
        log << QStringLiteral("Save ") + spec.title;
        return std::exchange(saveAnswer, std::nullopt);
    }
    bool SetUpPrinter(QPrinter& printer) override {
        log << QStringLiteral("Print");
        printedDocName = printer.docName();
        if (printTo.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        if (choosePrinter) choosePrinter(printer);
        return true;
    }
    std::optional<PuzzleRequest> AskNewPuzzle(const PuzzleRequest& preset) override {
        log << QStringLiteral("NewPuzzle");
        puzzlePreset = preset;
        return std::exchange(newPuzzleAnswer, std::nullopt);
    }
    std::optional<BookletRequest> AskBooklet(const BookletRequest& preset) override {
        log << QStringLiteral("Booklet");
        bookletPreset = preset;
        return std::exchange(bookletAnswer, std::nullopt);
    }
    void Forget() {
        messages.clear();
        questions.clear();
        errors.clear();
        log.clear();
        beeps = 0;
    }

    QStringList messages;
    QStringList questions;
    bool askAnswer = false;  // the answer to every question
    QStringList errors;
    QStringList log;
    int beeps = 0;
    // The next answers of the file dialogs; nullopt cancels.
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::vector<FileDialogSpec> opened;
    std::vector<FileDialogSpec> saved;
    // The PDF file the print dialog prints to; empty cancels it.
    QString printTo;
    // What the user chooses in the print dialog (paper, resolution), if set.
    std::function<void(QPrinter&)> choosePrinter;
    // The answers of 「新しい問題」 and 「問題集を印刷」 (nullopt cancels), and
    // what they were asked with.
    std::optional<PuzzleRequest> newPuzzleAnswer;
    std::optional<BookletRequest> bookletAnswer;
    PuzzleRequest puzzlePreset;
    BookletRequest bookletPreset;
    // The name the print dialog was given for the document.
    QString printedDocName;
    // Called at every message box; may throw, as a failing command would.
    std::function<void()> onMessage;
};

}  // namespace masume::testing
