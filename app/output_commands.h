// The board on paper and as a picture: 「印刷」 prints the step on show,
// scaled to the page, under a heading of the memo, the file name and the
// mode (the platform's print dialog, so also into a PDF file);
// 「画像として保存」 writes the board as it is on screen as a PNG file.
#pragma once

#include "app/command_context.h"

namespace masume {

class OutputCommands {
public:
    explicit OutputCommands(CommandContext& context) : context_(context) {}

    void Print();
    void SaveImage();

private:
    CommandContext& context_;
};

}  // namespace masume
