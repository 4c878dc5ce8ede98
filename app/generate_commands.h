// Puzzles made to order: 「新しい問題」 makes one of the level, mode and
// symmetry asked for and takes it in as a problem file is (step 0, ready to
// step, no file name, the memo 「中級 #12345」: its level and seed);
// 「問題集を印刷」 makes a booklet of them and prints it through the print
// dialog (PDF included) as text and lines.  The puzzles are made off the
// GUI thread, with a progress note and 「中止」 (AnalysisRunner).
#pragma once

#include <QCoreApplication>

#include "app/command_context.h"
#include "app/puzzle_dialogs.h"

namespace masume {

class AnalysisRunner;
class FileCommands;

class GenerateCommands {
    Q_DECLARE_TR_FUNCTIONS(GenerateCommands)

public:
    GenerateCommands(CommandContext& context, AnalysisRunner& runner, FileCommands& files)
        : context_(context), runner_(runner), files_(files) {}

    void NewPuzzle();
    void PrintBooklet();

private:
    CommandContext& context_;
    AnalysisRunner& runner_;
    FileCommands& files_;
    // The choices last made, offered again next time (the mode follows the
    // window's).
    PuzzleRequest lastPuzzle_;
    BookletRequest lastBooklet_;
};

}  // namespace masume
