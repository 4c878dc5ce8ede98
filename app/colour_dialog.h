// The colour dialog: for each of the five kinds of cell content one of ten
// colours, and a hidden switch of the given cells' background between white
// and silver (a left click on the instruction text).  OK applies the choices
// and asks for the board to be redrawn; the close box only hides the
// dialog, keeping the choices for next time.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "view/colors.h"

namespace masume {

// The ten colours offered, in the order of the buttons of each group.
struct NamedColor {
    const char* caption;
    QColor color;
};
const std::array<NamedColor, 10>& ColorChoices();

// A label that acts on a left click: press and release of the left button
// on it, as a button does.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

class ColourDialog : public QDialog {
    Q_OBJECT
public:
    // The five kinds of content, in the order of the groups.
    static constexpr int kGroupCount = 5;
    static constexpr int kChoiceCount = 10;

    // requestRefresh: the main window's deferred redraw of the board.
    ColourDialog(Colors& colors, std::function<void()> requestRefresh, QWidget* parent = nullptr);

    // The button of colour k (1 to 10) in group g (1 to 5).
    QRadioButton* choice(int group, int k) const { return choices[group - 1][k - 1]; }

    ClickLabel* instructionLabel;
    QPushButton* okButton;
    std::array<QGroupBox*, kGroupCount> groups{};
    std::array<std::array<QRadioButton*, kChoiceCount>, kGroupCount> choices{};

public slots:
    // Takes each group's chosen colour, asks for the redraw and hides.
    void Apply();
    // Switches the given cells' background between white and silver;
    // nothing is redrawn until the next redraw.
    void SwitchGivenBackground();

protected:
    void changeEvent(QEvent* e) override;

private:
    // Five groups one under another, 80 pixels apart, and the window around them.
    void PlaceGroups();
    void RetranslateUi();

    Colors& colors_;
    std::function<void()> requestRefresh_;
};

}  // namespace masume
