#include "view/board_marks.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "view/board_view.h"
#include "view/utf8_text.h"

namespace masume {

using namespace color;

RoleColors ColorsOf(MarkRole role) {
    switch (role) {
        case MarkRole::Pattern: return {QColor(10, 30, 150), QColor(195, 210, 255)};   // blue
        case MarkRole::Fin: return {QColor(80, 0, 130), QColor(235, 205, 255)};        // violet
        case MarkRole::ColorA: return {QColor(0, 60, 0), QColor(190, 240, 190)};       // green
        case MarkRole::ColorB: return {QColor(95, 30, 0), QColor(255, 210, 160)};      // orange
        case MarkRole::Assumption: return {QColor(0, 55, 70), QColor(175, 235, 245)};  // cyan
        case MarkRole::End: return {QColor(65, 50, 0), QColor(250, 240, 130)};         // yellow
    }
    return {kMarkPlace, clWhite};
}

void DrawMarks(BoardView& view, const BoardMarks& marks) { view.ShowMarks(marks); }

void DrawMarks(BoardView& view, const BoardMarks& marks, const StepTexts& /*shown*/) { view.ShowMarks(marks); }

namespace {

// A box filled in one colour and edged in another, the edge inside it.
void Box(QPainter& p, const QRect& r, const QColor& fill, const QColor& edge, int width) {
    p.fillRect(r, fill);
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), edge);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), edge);
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), edge);
    p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), edge);
}

// A line through the middle of a digit's ink, across its box.
void Strike(BoardPainter& board, const QRect& box) {
    const int bar = board.Length(1);
    board.painter().fillRect(QRect(box.left(), box.top() + (box.height() - bar) / 2, box.width(), bar), kMarkRemove);
}

// A role's dark colour under the digit, below its baseline.
void Underline(BoardPainter& board, const QRect& box, const QColor& ink) {
    const int bar = board.Length(2);
    board.painter().fillRect(QRect(box.left(), box.bottom() + 1 - board.Length(1), box.width(), bar), ink);
}

struct CandidateLook {
    QRect charBox;  // the digit's character box in the list
    QRect box;      // around its ink
    QColor fill;
    QColor underline;  // a role's ink, or none
    bool struck = false;
};

// The placed digit takes the cell: large, in the mark's ink, boxed.
void PaintPlace(BoardPainter& board, const BoardView& view, int cell, int digit) {
    const Layout& m = view.layout();
    const int x0 = m.CellLeft(ColOf(cell)), y0 = m.CellTop(RowOf(cell));
    const int x1 = x0 + m.CellW, y1 = y0 + m.CellH;
    const QColor back = view.CellBack(cell);
    board.Fill(x0 + 2, y0 + 2, x1 - 2, y1 - 2, back);
    QPainter& p = board.painter();
    Box(p, board.Area(x0 + 4, y0 + 4, x1 - 5, y1 - 5), back, kMarkPlace, board.Length(2));
    board.Text(x0 + 18, y0 + m.DigitTop, QString::number(digit), TextStyle{m.DigitSize, true, kMarkPlace}, back);
}

// A candidate to remove that the cell's list does not show: written small
// and struck in the cell's lower right, one place per digit from the right.
void PaintLooseRemoval(BoardPainter& board, const BoardView& view, int cell, int digit, int slot) {
    const Layout& m = view.layout();
    const TextStyle style{9, true, kMarkRemove};
    const QFontMetrics fm(board.Font(style), board.painter().device());
    const QString ch = QString::number(digit);
    const int pad = board.Length(1);
    const int w = fm.horizontalAdvance(ch) + 2 * pad;
    const int right = board.X(m.CellLeft(ColOf(cell)) + m.CellW - 4);
    const int bottom = board.Y(m.CellTop(RowOf(cell)) + m.CellH - 3);
    const QRect charBox(right - w * (slot + 1) + pad, bottom - fm.height(), w - 2 * pad, fm.height());
    const QRect box = board.DigitBox(charBox, style);
    board.painter().fillRect(box, kMarkRemoveBack);
    board.TextAtDevice(charBox.topLeft(), ch, style);
    Strike(board, box);
}

// A note in the cell's lower right: dark bold text on a white box.
void PaintNote(BoardPainter& board, const BoardView& view, int cell, const std::string& note) {
    const Layout& m = view.layout();
    const TextStyle style{11, true, kMarkPlace};
    const QFontMetrics fm(board.Font(style), board.painter().device());
    const QString text = Utf8(note);
    const int pad = board.Length(1);
    const int right = board.X(m.CellLeft(ColOf(cell)) + m.CellW - 4);
    const int bottom = board.Y(m.CellTop(RowOf(cell)) + m.CellH - 4);
    const int w = fm.horizontalAdvance(text) + 4 * pad, h = fm.height() + 2 * pad;
    const QRect box(right - w, bottom - h, w, h);
    Box(board.painter(), box, clWhite, kMarkPlace, pad);
    board.TextAtDevice(QPoint(box.left() + 2 * pad, box.top() + pad), text, style);
}

}  // namespace

void PaintCellMarks(BoardPainter& board, const BoardView& view, int cell) {
    const BoardMarks& marks = view.marks();
    const CellContent& c = view.content(cell);
    QPainter& p = board.painter();

    bool placed = false;
    for (const auto& [at, digit] : marks.places)
        if (at == cell && !placed) {
            PaintPlace(board, view, cell, digit);
            placed = true;
        }

    if (!placed) {
        // The candidates of the list that carry a mark: boxes first, then
        // the digits over them, then the strikes over the digits.
        const TextStyle listStyle = view.ListStyle(c);
        std::vector<std::pair<int, CandidateLook>> looks;  // by digit
        auto lookOf = [&](int digit) -> CandidateLook* {
            for (auto& [d, look] : looks)
                if (d == digit) return &look;
            const QRect charBox = view.CandidateBox(board, cell, digit);
            if (charBox.isEmpty()) return nullptr;
            looks.emplace_back(digit,
                               CandidateLook{charBox, board.DigitBox(charBox, listStyle), QColor(), QColor(), false});
            return &looks.back().second;
        };
        for (const CandidateMark& mark : marks.candidates) {
            if (mark.cell != cell) continue;
            if (CandidateLook* look = lookOf(mark.digit)) {
                const RoleColors colors = ColorsOf(mark.role);
                look->fill = colors.fill;
                look->underline = colors.ink;
            }
        }
        int loose = 0;
        for (const auto& [at, digit] : marks.removals) {
            if (at != cell) continue;
            if (CandidateLook* look = lookOf(digit)) {
                look->struck = true;
                if (!look->fill.isValid()) look->fill = kMarkRemoveBack;
            } else {
                PaintLooseRemoval(board, view, cell, digit, loose++);
            }
        }
        for (const auto& [digit, look] : looks) p.fillRect(look.box, look.fill);
        for (const auto& [digit, look] : looks) {
            TextStyle style = listStyle;
            style.bold = style.bold || digit == view.highlightedDigit();
            if (look.struck) style.color = kMarkRemove;
            board.TextAtDevice(look.charBox.topLeft(), QString::number(digit), style);
            if (look.underline.isValid()) Underline(board, look.box, look.underline);
            if (look.struck) Strike(board, look.box);
        }
    }

    for (const auto& [at, note] : marks.notes)
        if (at == cell) PaintNote(board, view, cell, note);
}

namespace {

// Where a link meets a candidate: the middle of its digit in the list, or of
// the cell when the list does not show it; in device pixels.
QPointF CandidateCentre(const BoardPainter& board, const BoardView& view, int cell, int digit, bool* inList) {
    const QRect charBox = view.CandidateBox(board, cell, digit);
    *inList = !charBox.isEmpty();
    if (*inList) return QRectF(board.DigitBox(charBox, view.ListStyle(view.content(cell)))).center();
    const Layout& m = view.layout();
    return QPointF(board.X(m.CellLeft(ColOf(cell)) + m.CellW / 2.0), board.Y(m.CellTop(RowOf(cell)) + m.CellH / 2.0));
}

void PaintLink(BoardPainter& board, const BoardView& view, const MarkLink& link) {
    const qreal s = board.scale();
    bool fromInList = false, toInList = false;
    QPointF from = CandidateCentre(board, view, link.fromCell, link.fromDigit, &fromInList);
    QPointF to = CandidateCentre(board, view, link.toCell, link.toDigit, &toInList);
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    // The line leaves the digits free: it starts and ends short of them.
    const qreal gap = 6 * s, arrow = 5 * s;
    if (length < 2 * gap + arrow) return;
    const QPointF unit = along / length;
    from += unit * gap;
    to -= unit * gap;
    const QPointF lineEnd = to - unit * arrow * 0.8;

    QPainter& p = board.painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen halo(clWhite, 3.5 * s, Qt::SolidLine, Qt::RoundCap);
    p.setPen(halo);
    p.drawLine(from, lineEnd);
    QPen pen(kMarkPlace, 1.5 * s, Qt::SolidLine, Qt::FlatCap);
    if (!link.strong) pen.setDashPattern({3, 2});
    p.setPen(pen);
    p.drawLine(from, lineEnd);
    const QPointF across(-unit.y(), unit.x());
    const QPolygonF head({to, to - unit * arrow + across * arrow * 0.55, to - unit * arrow - across * arrow * 0.55});
    p.setPen(QPen(clWhite, 1.0 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kMarkPlace);
    p.drawPolygon(head);
    p.restore();
}

// One outline around all the cells of a group, inside them: each border
// between a cell of the group and one outside it, drawn a little inside
// the group's cell and long enough to meet the next border at a corner.
void PaintGroup(BoardPainter& board, const BoardView& view, const std::vector<int>& cells) {
    const Layout& m = view.layout();
    auto in = [&](int col, int row) {
        if (col < 1 || col > 9 || row < 1 || row > 9) return false;
        return std::find(cells.begin(), cells.end(), CellIndex(col, row)) != cells.end();
    };
    const int d = 4, w = 2;  // inset and width, layout pixels
    for (int cell : cells) {
        const int col = ColOf(cell), row = RowOf(cell);
        const int x0 = m.CellLeft(col), y0 = m.CellTop(row), x1 = x0 + m.CellW, y1 = y0 + m.CellH;
        // How far a border runs at one end: short of a corner of the group,
        // to the cell's edge where the border goes on straight, and beyond
        // it into the next cell at an inner corner.
        auto reach = [&](bool sideIn, bool diagonalIn, int edge, int inward) {
            if (!sideIn) return edge + inward * d;
            if (!diagonalIn) return edge;
            return edge - inward * (d + w);
        };
        if (!in(col, row - 1))
            board.Fill(reach(in(col - 1, row), in(col - 1, row - 1), x0, 1), y0 + d,
                       reach(in(col + 1, row), in(col + 1, row - 1), x1, -1), y0 + d + w, kMarkGroup);
        if (!in(col, row + 1))
            board.Fill(reach(in(col - 1, row), in(col - 1, row + 1), x0, 1), y1 - d - w,
                       reach(in(col + 1, row), in(col + 1, row + 1), x1, -1), y1 - d, kMarkGroup);
        if (!in(col - 1, row))
            board.Fill(x0 + d, reach(in(col, row - 1), in(col - 1, row - 1), y0, 1), x0 + d + w,
                       reach(in(col, row + 1), in(col - 1, row + 1), y1, -1), kMarkGroup);
        if (!in(col + 1, row))
            board.Fill(x1 - d - w, reach(in(col, row - 1), in(col + 1, row - 1), y0, 1), x1 - d,
                       reach(in(col, row + 1), in(col + 1, row + 1), y1, -1), kMarkGroup);
    }
}

}  // namespace

void PaintCrossingMarks(BoardPainter& board, const BoardView& view) {
    const BoardMarks& marks = view.marks();
    for (const auto& group : marks.groups) PaintGroup(board, view, group);
    for (const MarkLink& link : marks.links) PaintLink(board, view, link);
}

}  // namespace masume
