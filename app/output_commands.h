// The board on paper and as a picture: 「印刷」 prints the grid of the step
// on show, scaled to the page as text and lines, under a heading of the
// memo, the file name and the mode in 16 pt (the platform's print dialog,
// so also into a PDF file), clear of the paper's edges by the printer's
// margins and at least kPaperMarginMm (view/booklet.h); 「画像として保存」
// writes the grid without the palette as a PNG file at the screen's
// resolution.  Both show the same grid (GridContent::OnPaper): with the
// hint's marks and the highlighted digit while a hint is on show, the
// plain step while none is, never the red frame.  Both propose a file
// named after the puzzle's file or memo.
#pragma once

#include <QCoreApplication>

#include "app/command_context.h"

namespace masume {

// What a printout, a picture or an exported page is called at first: after
// the puzzle's file, else its memo, else the program (no suffix).
QString ProposedName(const CommandContext& context);

class OutputCommands {
    Q_DECLARE_TR_FUNCTIONS(OutputCommands)

public:
    explicit OutputCommands(CommandContext& context) : context_(context) {}

    void Print();
    void SaveImage();

private:
    CommandContext& context_;
};

}  // namespace masume
