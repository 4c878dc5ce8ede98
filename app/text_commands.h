// Puzzles in and out as text: paste from and copy to the clipboard, and the
// import of .sdk, .ss and .txt files.  A puzzle read from a text is taken in
// exactly as a problem file is: the work is cleared and the puzzle is step
// 0, ready to step, in the mode on show.  A text that is refused changes
// nothing.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "app/command_context.h"

namespace masume {

struct TextPuzzle;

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
    void TakePuzzle(const TextPuzzle& puzzle);

    CommandContext& context_;
};

}  // namespace masume
