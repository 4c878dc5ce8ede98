#include "view/board_view.h"

namespace masume {

using namespace color;

BoardView::BoardView(const Layout& layout, int width, int height) : layout_(layout), canvas_(width, height) {}

void BoardView::FillBackground() {
    canvas_.Fill(0, 0, canvas_.image().width(), canvas_.image().height(), colors_.FrameColor);
}

void BoardView::boxLines() {
    const Layout& m = layout_;
    const Pen black{clBlack, 3};
    for (int k = 0; k <= 3; ++k)
        canvas_.Line(m.GridLeft, m.GridTop + 3 * k * m.CellH, m.GridRight(), m.GridTop + 3 * k * m.CellH, black);
    for (int k = 0; k <= 3; ++k)
        canvas_.Line(m.GridLeft + 3 * k * m.CellW, m.GridTop, m.GridLeft + 3 * k * m.CellW, m.GridBottom(), black);
}

void BoardView::DrawBoard() {
    const Layout& m = layout_;
    canvas_.Fill(m.GridLeft, m.GridTop, m.GridRight() + 2, m.GridBottom() + 2, clWhite);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            const int l = m.GridLeft + i * m.CellW;
            const int t = m.GridTop + j * m.CellH;
            canvas_.Rectangle(l, t, l + m.CellW, t + m.CellH, clWhite, clGray);
        }
    boxLines();

    // The palette: digits 1 to 9, then the erase box.
    const TextStyle label{14, true, clBlack};
    const bool spaced = m.SpacedPalette();
    const int extra = spaced ? 0 : 5;  // packed boxes reach 5 pixels lower
    const int lift = spaced ? 0 : 2;   // and their labels sit 2 pixels higher
    for (int k = 0; k < 9; ++k) {
        const int base = m.PaletteSlotTop(k);
        canvas_.Rectangle(m.PaletteLeft, base + m.PaletteTop, m.PaletteRight(), base + m.PaletteH + extra, clWhite,
                          clBlack);
        canvas_.Text(20, base + m.PaletteTextTop - lift, QString::number(k + 1), label, clWhite);
    }
    const int base9 = m.PaletteSlotTop(9);
    canvas_.Rectangle(m.PaletteLeft, base9 + m.PaletteTop, m.PaletteRight(), m.PaletteSlotTop(10) + extra, clWhite,
                      clBlack);
    canvas_.Text(16, base9 + m.PaletteTextTop - lift, QStringLiteral("消"), label, clWhite);
}

void BoardView::DrawFrame(int markCol, int markRow) {
    const Layout& m = layout_;
    const int GL = m.GridLeft, GT = m.GridTop, CW = m.CellW, CH = m.CellH;

    const Pen erase{clWhite, 5};
    for (int i = 1; i <= 9; ++i) canvas_.Line(GL, GT + i * CH - 1, GL + 9 * CW, GT + i * CH - 1, erase);
    for (int i = 1; i <= 9; ++i) canvas_.Line(GL + i * CW - 1, GT, GL + i * CW - 1, GT + 9 * CH, erase);

    const int outline[5][2] = {{GL - 2, GT - 2},
                               {GL + 9 * CW + 2, GT - 2},
                               {GL + 9 * CW + 2, GT + 9 * CH + 2},
                               {GL - 2, GT + 9 * CH + 2},
                               {GL - 2, GT - 2}};
    canvas_.Polyline(outline, 5, Pen{colors_.FrameColor, 2});

    const Pen cellLine{clGray, 2};
    for (int i = 1; i <= 9; ++i) canvas_.Line(GL, GT + i * CH, GL + 9 * CW, GT + i * CH, cellLine);
    for (int i = 1; i <= 9; ++i) canvas_.Line(GL + i * CW, GT, GL + i * CW, GT + 9 * CH, cellLine);

    boxLines();

    if (markCol > 0) {
        const int x0 = m.CellLeft(markCol), y0 = m.CellTop(markRow);
        const int x1 = x0 + CW, y1 = y0 + CH;
        const int frame[5][2] = {
            {x0 + 1, y0 + 1}, {x1 - 1, y0 + 1}, {x1 - 1, y1 - 1}, {x0 + 1, y1 - 1}, {x0 + 1, y0 + 1}};
        canvas_.Polyline(frame, 5, Pen{clRed, 2});
    }
}

void BoardView::DrawDigit(int col, int row, int digit, DigitKind kind) {
    const Layout& m = layout_;
    QColor ink = colors_.AnswerColor;
    QColor back = clWhite;
    if (kind == DigitKind::Given) {
        ink = colors_.GivenColor;
        back = colors_.GivenBack;
    } else if (kind == DigitKind::Placed) {
        ink = colors_.PickColor;
    }
    const int x0 = m.CellLeft(col), y0 = m.CellTop(row);
    canvas_.Fill(x0 + 1, y0 + 1, x0 + m.CellW - 1, y0 + m.CellH - 1, back);
    canvas_.Text(x0 + 18, y0 + m.DigitTop, QString::number(digit), TextStyle{m.DigitSize, true, ink}, back);
}

void BoardView::DrawCands(int col, int row, std::string_view text, CandKind kind) {
    const Layout& m = layout_;
    const int x0 = m.CellLeft(col), y0 = m.CellTop(row);
    canvas_.Fill(x0 + 2, y0 + 2, x0 + m.CellW - 2, y0 + m.CellH - 2, clWhite);
    if (text.empty() || kind == CandKind::Empty) return;

    const TextStyle style =
        kind == CandKind::Pair ? TextStyle{10, true, colors_.PairColor} : TextStyle{10, false, colors_.CandColor};
    const QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    if (s.size() <= 4) {
        canvas_.Text(x0 + 7, y0 + m.DigitTop - m.CandLift, s, style, clWhite);
    } else {
        canvas_.Text(x0 + 7, y0 + m.DigitTop - m.CandLift, s.left(4), style, clWhite);
        canvas_.Text(x0 + 7, y0 + m.DigitTop + m.CandLine2, s.mid(4, 5), style, clWhite);
    }
}

}  // namespace masume
