#include "view/board_marks.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace masume {

namespace {

using namespace color;

// Paints every white pixel of the cell's inner area: the background changes,
// what is drawn on it stays.
void Tint(BoardView& view, int col, int row, const QColor& back) {
    const Layout& m = view.layout();
    QImage& img = view.canvas().image();
    const QRgb white = clWhite.rgb(), to = back.rgb();
    const int x0 = m.CellLeft(col), y0 = m.CellTop(row);
    for (int y = y0 + 2; y < y0 + m.CellH - 2; ++y)
        for (int x = x0 + 2; x < x0 + m.CellW - 2; ++x)
            if (img.pixel(x, y) == white) img.setPixel(x, y, to);
}

QColor BackAt(const BoardView& view, int x, int y) { return QColor(view.image().pixel(x, y)); }

// Redraws one character of a candidate list in the removal colour and
// strikes it through.
void StrikeCandidate(BoardView& view, int col, int row, const std::string& list, std::size_t at) {
    const Layout& m = view.layout();
    const int x0 = m.CellLeft(col), y0 = m.CellTop(row);
    const bool second = at >= 4;
    const TextStyle style{10, list.size() == 2, kMarkRemove};
    const QFontMetrics fm(view.canvas().Font(style), &view.canvas().image());
    const QString line = QString::fromLatin1(list.data() + (second ? 4 : 0),
                                             static_cast<qsizetype>(second ? std::min<std::size_t>(5, list.size() - 4)
                                                                           : std::min<std::size_t>(4, list.size())));
    const int index = static_cast<int>(second ? at - 4 : at);
    const int x = x0 + 7 + fm.horizontalAdvance(line.left(index));
    const int y = second ? y0 + m.DigitTop + m.CandLine2 : y0 + m.DigitTop - m.CandLift;
    const QString ch = line.mid(index, 1);
    view.canvas().Text(x, y, ch, style, BackAt(view, x, y));
    const int w = fm.horizontalAdvance(ch);
    view.canvas().Fill(x - 1, y + fm.ascent() / 2 + 2, x + w + 1, y + fm.ascent() / 2 + 4, kMarkRemove);
}

// A candidate that no list on show holds: written small and struck in the
// cell's lower right, one place per digit.
void StrikeLoose(BoardView& view, int col, int row, int digit, int slot) {
    const Layout& m = view.layout();
    const TextStyle style{9, true, kMarkRemove};
    const QFontMetrics fm(view.canvas().Font(style), &view.canvas().image());
    const QString ch = QString::number(digit);
    const int w = fm.horizontalAdvance(ch) + 2;
    const int x = m.CellLeft(col) + m.CellW - 4 - w * (slot + 1);
    const int y = m.CellTop(row) + m.CellH - 3 - fm.height();
    view.canvas().Text(x, y, ch, style, BackAt(view, x, y));
    view.canvas().Fill(x - 1, y + fm.ascent() / 2 + 1, x + w - 1, y + fm.ascent() / 2 + 3, kMarkRemove);
}

}  // namespace

void DrawMarks(BoardView& view, const BoardMarks& marks, const StepTexts& shown) {
    const Layout& m = view.layout();
    for (int cell : marks.cells) Tint(view, ColOf(cell), RowOf(cell), kMarkBack);

    std::vector<int> loose(kCellCount, 0);
    for (const auto& [cell, digit] : marks.removals) {
        const std::string& text = shown[cell];
        const CellText decoded(text);
        const std::size_t at = decoded.IsList() ? text.find(static_cast<char>('0' + digit)) : std::string::npos;
        if (at != std::string::npos) StrikeCandidate(view, ColOf(cell), RowOf(cell), text, at);
        else StrikeLoose(view, ColOf(cell), RowOf(cell), digit, loose[cell]++);
    }

    for (const auto& [cell, digit] : marks.places) {
        const int x0 = m.CellLeft(ColOf(cell)), y0 = m.CellTop(RowOf(cell));
        const QColor back = BackAt(view, x0 + 3, y0 + 3);
        view.canvas().Fill(x0 + 2, y0 + 2, x0 + m.CellW - 2, y0 + m.CellH - 2, back);
        view.canvas().Text(x0 + 18, y0 + m.DigitTop, QString::number(digit), TextStyle{m.DigitSize, true, kMarkPlace},
                           back);
    }

    for (const auto& [cell, note] : marks.notes) {
        const int x0 = m.CellLeft(ColOf(cell)), y0 = m.CellTop(RowOf(cell));
        const TextStyle style{9, true, kMarkPlace};
        const QFontMetrics fm(view.canvas().Font(style), &view.canvas().image());
        const int y = y0 + m.CellH - 3 - fm.height();
        view.canvas().Text(x0 + m.CellW - 4 - fm.horizontalAdvance(QString::fromStdString(note)), y,
                           QString::fromStdString(note), style, BackAt(view, x0 + 3, y));
    }
}

}  // namespace masume
