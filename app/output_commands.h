// The board on paper and as a picture: 「印刷」 prints the grid of the step
// on show, scaled to the page as text and lines, under a heading of the
// memo, the file name and the mode (the platform's print dialog, so also
// into a PDF file); 「画像として保存」 writes the grid as it is on screen,
// without the palette, as a PNG file at the screen's resolution.  Both
// propose a file named after the puzzle's file or memo.
#pragma once

#include <QCoreApplication>

#include "app/command_context.h"

namespace masume {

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
