#include "app/window_screen.h"

#include "app/qmat.h"

namespace masume {

namespace {

QString Utf8(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

void WindowScreen::DrawBoard() {
    BoardScreen::DrawBoard();
    form_.Image1->update();
}

void WindowScreen::DrawFrame(int c, int r) {
    BoardScreen::DrawFrame(c, r);
    form_.Image1->update();
}

void WindowScreen::DrawDigit(int c, int r, int d, DigitKind k) {
    BoardScreen::DrawDigit(c, r, d, k);
    form_.Image1->update();
}

void WindowScreen::DrawCands(int c, int r, std::string_view t, CandKind k) {
    BoardScreen::DrawCands(c, r, t, k);
    form_.Image1->update();
}

void WindowScreen::Enable(Command c, bool on) {
    switch (c) {
        case Command::Step: form_.BitBtn2->setEnabled(on); break;
        case Command::Back: form_.BitBtn4->setEnabled(on); break;
        case Command::Confirm: form_.BitBtn5->setEnabled(on); break;
        case Command::First: form_.BitBtn6->setEnabled(on); break;
        case Command::Check: form_.BitBtn7->setEnabled(on); break;
        case Command::Save: form_.BitBtn9->setEnabled(on); break;
        case Command::SaveProblem: form_.Save1->setEnabled(on); break;
        case Command::SaveSteps: form_.Save2->setEnabled(on); break;
        case Command::ModeB: form_.RadioButton1->setEnabled(on); break;
    }
}

void WindowScreen::SetStepLine(std::string_view t) { form_.SetStepLine(Utf8(t)); }

bool WindowScreen::XMode() const { return form_.RadioButton2->isChecked(); }

void WindowScreen::ClearFields() {
    form_.Edit2->clear();
    form_.Edit3->clear();
}

void WindowScreen::Message(std::string_view t) {
    form_.Image1->update();  // the box shows over the board as drawn so far
    form_.dialogs().Message(Utf8(t));
}

void WindowScreen::Beep() { form_.dialogs().Beep(); }

}  // namespace masume
