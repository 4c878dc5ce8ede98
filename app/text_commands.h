// Puzzles in and out as text: paste from and copy to the clipboard, and the
// import of .sdk, .ss and .txt files.  A puzzle read from a text is taken in
// exactly as a problem file is: the work is cleared and the puzzle is step
// 0, ready to step, in the mode on show.  A text that is refused changes
// nothing.  A text refused in X mode that is a puzzle in Basic mode (an
// ordinary puzzle, whose diagonals repeat digits) is offered to be taken in
// Basic mode instead.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "app/command_context.h"
#include "files/puzzle_reader.h"

namespace masume {

class TextCommands {
    Q_DECLARE_TR_FUNCTIONS(TextCommands)

public:
    explicit TextCommands(CommandContext& context) : context_(context) {}

    void Paste();
    // The step on show as an 81-character line.
    void Copy();
    // The step on show as a pencil-mark grid: the lists as shown
    // (hand-struck candidates stay struck), elimination's where a cell has
    // none.
    void CopyWithCandidates();
    void Import();
    void ImportPath(const QString& path);

private:
    struct Reading {
        TextPuzzle puzzle;
        bool xMode = false;  // the mode to take it in
    };
    // The puzzle of a text and its mode, or nullopt after refuse() was told
    // why (or the user declined Basic mode).
    std::optional<Reading> Read(const std::string& text, const std::function<void(const QString&)>& refuse);
    void TakePuzzle(const TextPuzzle& puzzle, bool xMode);

    CommandContext& context_;
};

}  // namespace masume
