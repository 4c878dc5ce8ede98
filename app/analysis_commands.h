// The analysis menu: the next logical step shown (「ヒント」) and applied
// (「ヒントを適用」), and the solution count (「解の個数」).  The analysis
// reads the step on show and the givens; an applied step is recorded as an
// edit is, and 「戻」 takes it back.
#pragma once

#include <QString>

#include "app/command_context.h"

namespace masume {

class HintWindow;
namespace analysis {
struct Hint;
}

class AnalysisCommands {
public:
    explicit AnalysisCommands(CommandContext& context) : context_(context) {}

    void ShowHint();
    void ApplyHint();
    void CountSolutions();

    // The hint window, once a hint has been shown.
    HintWindow* hintWindow() const { return hintWindow_; }

private:
    HintWindow& Hints();
    void Show(const analysis::Hint& hint, const QString& prefix);

    CommandContext& context_;
    HintWindow* hintWindow_ = nullptr;  // a child of the main window
};

}  // namespace masume
