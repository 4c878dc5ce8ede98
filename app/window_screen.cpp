#include "app/window_screen.h"

#include <QSignalBlocker>

#include "app/main_window.h"
#include "app/translation.h"

namespace masume {

// update() only queues a repaint and Qt merges queued ones, so many drawing calls in a row can
// cost a single paint.
void WindowScreen::DrawBoard() {
    BoardScreen::DrawBoard();
    window_.board->update();
}

void WindowScreen::DrawFrame(int c, int r) {
    BoardScreen::DrawFrame(c, r);
    window_.board->update();
}

void WindowScreen::DrawDigit(int c, int r, int d, DigitKind k) {
    BoardScreen::DrawDigit(c, r, d, k);
    window_.board->update();
}

void WindowScreen::DrawCands(int c, int r, std::string_view t, CandKind k) {
    BoardScreen::DrawCands(c, r, t, k);
    window_.board->update();
}

void WindowScreen::Enable(Command c, bool on) {
    MainWindow& w = window_;
    switch (c) {
        case Command::Step:
            w.stepButton->setEnabled(on);
            w.stepAction->setEnabled(on);
            w.replayAction->setEnabled(on);
            break;
        case Command::Back:
            w.backButton->setEnabled(on);
            w.backAction->setEnabled(on);
            break;
        case Command::Confirm:
            w.confirmButton->setEnabled(on);
            w.confirmAction->setEnabled(on);
            break;
        case Command::First:
            w.firstButton->setEnabled(on);
            w.firstAction->setEnabled(on);
            break;
        case Command::Check: w.checkButton->setEnabled(on); break;
        case Command::Save: w.saveButton->setEnabled(on); break;
        case Command::SaveProblem: w.saveProblemAction->setEnabled(on); break;
        case Command::SaveSteps: w.saveStepsAction->setEnabled(on); break;
    }
}

void WindowScreen::SetStepLine(std::string_view t) { window_.SetStepLine(Utf8(std::string(t))); }

void WindowScreen::ShowMode(bool xMode) {
    // Showing the mode is no request to change it.
    const QSignalBlocker basic(window_.basicMode), x(window_.xMode);
    (xMode ? window_.xMode : window_.basicMode)->setChecked(true);
    // X mode's diagonals are tinted on the board.
    view_.setXMode(xMode);
    window_.board->update();
}

// Signals are not blocked here, unlike in ShowMode, so slots connected to the fields' changes
// still run.
void WindowScreen::ClearFields() {
    window_.fileNameField->clear();
    window_.memoField->clear();
}

void WindowScreen::Message(const UserText& t) {
    window_.board->update();  // the box shows over the board as drawn so far
    window_.dialogs().Message(Translated(t));
}

void WindowScreen::Beep() { window_.dialogs().Beep(); }

}  // namespace masume
