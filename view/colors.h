// The standard colours the program offers, and the colours of the board's
// cell contents.
#pragma once

#include <QColor>

namespace masume {

namespace color {
inline const QColor clBlack(0, 0, 0);
inline const QColor clBlue(0, 0, 255);
inline const QColor clFuchsia(255, 0, 255);
inline const QColor clGreen(0, 128, 0);
inline const QColor clRed(255, 0, 0);
inline const QColor clNavy(0, 0, 128);
inline const QColor clMaroon(128, 0, 0);
inline const QColor clPurple(128, 0, 128);
inline const QColor clTeal(0, 128, 128);
inline const QColor clOlive(128, 128, 0);
inline const QColor clSilver(192, 192, 192);
inline const QColor clGray(128, 128, 128);
inline const QColor clWhite(255, 255, 255);
}  // namespace color

// How each kind of cell content looks; the colour dialog changes the first
// six, FrameColor stays grey.
struct Colors {
    QColor GivenColor = color::clGreen;     // given digits, bold, on GivenBack
    QColor AnswerColor = color::clFuchsia;  // solved digits, bold
    QColor PickColor = color::clBlue;       // digits placed by the user, bold
    QColor PairColor = color::clRed;        // two-digit candidate lists, bold
    QColor CandColor = color::clBlack;      // longer candidate lists, normal
    QColor GivenBack = color::clWhite;      // background of given cells
    QColor FrameColor = color::clGray;      // outline of the grid, surface background
};

}  // namespace masume
