// The colour dialog: for each of the five kinds of cell content one of ten
// colours, and a hidden switch of the given cells' background (a click on
// the instruction text).  OK applies the choices and has the board redrawn;
// the close box only hides the dialog, keeping the choices for next time.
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

// The ten colours offered, in the order of the radio buttons of each group.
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

class TForm3 : public QDialog {
    Q_OBJECT
public:
    // refresh: the main window's deferred refresh (CloseCount and Edit1).
    TForm3(Colors& colors, std::function<void()> refresh, QWidget* parent = nullptr);

    ClickLabel* Label1;
    QPushButton* BitBtn1;
    std::array<QGroupBox*, 5> GroupBox{};
    std::array<QRadioButton*, 51> RadioButton{};  // RadioButton[1] to RadioButton[50]

public slots:
    void Form3Create();
    void BitBtn1Click();
    void Label1Click();

private:
    Colors& colors_;
    std::function<void()> refresh_;
};

}  // namespace masume
