#include "view/board_marks.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "view/board_view.h"
#include "view/utf8_text.h"

namespace masume {

using namespace color;

RoleColors ColorsOf(MarkRole role) {
    switch (role) {
        case MarkRole::Pattern: return {QColor(10, 30, 150), QColor(195, 210, 255)};   // blue
        case MarkRole::Fin: return {QColor(0, 60, 30), QColor(185, 240, 210)};         // emerald
        case MarkRole::ColorA: return {QColor(0, 60, 0), QColor(190, 240, 190)};       // green
        case MarkRole::ColorB: return {QColor(95, 30, 0), QColor(255, 210, 160)};      // orange
        case MarkRole::Assumption: return {QColor(0, 55, 70), QColor(175, 235, 245)};  // cyan
        case MarkRole::End: return {QColor(68, 20, 110), QColor(232, 210, 255)};       // violet
        case MarkRole::Restricted: return {QColor(80, 45, 0), QColor(255, 225, 150)};  // amber
    }
    return {kMarkPlace, clWhite};
}

// Hues close to each other take different shapes: the pattern's blue and
// the assumption's cyan or the end's violet, the chain's orange and the
// restricted digit's amber, the chain's green and the fin's emerald.  Within
// one shape every two hues lie 40 degrees or more apart.  The roles that
// meet in one step (pattern and fin, pattern and restricted digit, the
// chain's two colours) differ in hue by far more.
RoleShape ShapeOf(MarkRole role) {
    switch (role) {
        case MarkRole::Fin:
        case MarkRole::End: return RoleShape::Corner;
        case MarkRole::Assumption:
        case MarkRole::Restricted: return RoleShape::Bars;
        case MarkRole::Pattern:
        case MarkRole::ColorA:
        case MarkRole::ColorB: return RoleShape::Underline;
    }
    return RoleShape::Underline;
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

// The same above the digit, over its top.
void Overline(BoardPainter& board, const QRect& box, const QColor& ink) {
    const int bar = board.Length(2);
    board.painter().fillRect(QRect(box.left(), box.top() + board.Length(1) - bar, box.width(), bar), ink);
}

// A bar up the box's right side, under the digit: with the underline, a
// corner.
void RightBar(BoardPainter& board, const QRect& box, const QColor& ink) {
    const int bar = board.Length(2);
    board.painter().fillRect(QRect(box.right() + 1 - bar, box.top(), bar, box.height()), ink);
}

struct CandidateLook {
    int digit = 0;
    QRect charBox;  // the digit's character box in the list
    QRect box;      // around its ink
    QColor fill;
    QColor ink;  // a role's ink, or none
    RoleShape shape = RoleShape::Underline;
    bool struck = false;
};

// The marks of a cell's list: its candidates that carry a role or are
// removed, and the removals that no list on show holds.
struct CellLooks {
    std::vector<CandidateLook> looks;
    std::vector<int> loose;  // digits
};

CellLooks LooksOf(const BoardPainter& board, const BoardView& view, int cell) {
    const BoardMarks& marks = view.marks();
    const TextStyle listStyle = view.ShownListStyle(cell);
    CellLooks out;
    auto lookOf = [&](int digit) -> CandidateLook* {
        for (CandidateLook& look : out.looks)
            if (look.digit == digit) return &look;
        const QRect charBox = view.CandidateBox(board, cell, digit);
        if (charBox.isEmpty()) return nullptr;
        CandidateLook look;
        look.digit = digit;
        look.charBox = charBox;
        look.box = board.DigitBox(charBox, listStyle);
        out.looks.push_back(look);
        return &out.looks.back();
    };
    for (const CandidateMark& mark : marks.candidates) {
        if (mark.cell != cell) continue;
        if (CandidateLook* look = lookOf(mark.digit)) {
            const RoleColors colors = ColorsOf(mark.role);
            look->fill = colors.fill;
            look->ink = colors.ink;
            look->shape = ShapeOf(mark.role);
        }
    }
    for (const auto& [at, digit] : marks.removals) {
        if (at != cell) continue;
        if (CandidateLook* look = lookOf(digit)) {
            look->struck = true;
            if (!look->fill.isValid()) look->fill = kMarkRemoveBack;
        } else {
            out.loose.push_back(digit);
        }
    }
    return out;
}

TextStyle DigitStyle(const BoardView& view, int cell, const CandidateLook& look) {
    TextStyle style = view.ShownListStyle(cell);
    style.bold = style.bold || look.digit == view.highlightedDigit();
    if (look.struck) style.color = kMarkRemove;
    return style;
}

// Boxes first, then the digits over them, then the marks over the digits.
void PaintLooks(BoardPainter& board, const BoardView& view, int cell, const std::vector<CandidateLook>& looks) {
    QPainter& p = board.painter();
    for (const CandidateLook& look : looks) {
        p.fillRect(look.box, look.fill);
        if (look.ink.isValid() && look.shape == RoleShape::Corner) RightBar(board, look.box, look.ink);
    }
    for (const CandidateLook& look : looks) {
        board.TextAtDevice(look.charBox.topLeft(), QString::number(look.digit), DigitStyle(view, cell, look));
        if (look.ink.isValid()) {
            Underline(board, look.box, look.ink);
            if (look.shape == RoleShape::Bars) Overline(board, look.box, look.ink);
        }
        if (look.struck) Strike(board, look.box);
    }
}

// The placed digit takes the cell: large, in the mark's ink, boxed.
QRect PlaceTextBox(const BoardPainter& board, const BoardView& view, int cell, int digit) {
    const Layout& m = view.layout();
    return board.TextBox(m.CellLeft(ColOf(cell)) + 18, m.CellTop(RowOf(cell)) + m.DigitTop, QString::number(digit),
                         TextStyle{m.DigitSize, true, kMarkPlace});
}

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

// The candidate asked about: a ring just outside its box in the list, over
// whatever else marks it; a placed digit's ring runs inside the cell's edge.
void PaintAsked(BoardPainter& board, const BoardView& view, int cell, int digit) {
    const int width = board.Length(1), gap = board.Length(1);
    const QRect charBox = view.CandidateBox(board, cell, digit);
    QRect ring;
    if (!charBox.isEmpty()) {
        ring = board.DigitBox(charBox, view.ShownListStyle(cell))
                   .adjusted(-gap - width, -gap - width, gap + width, gap + width);
    } else {
        const Layout& m = view.layout();
        const int x0 = m.CellLeft(ColOf(cell)), y0 = m.CellTop(RowOf(cell));
        ring = board.Area(x0 + 2, y0 + 2, x0 + m.CellW - 3, y0 + m.CellH - 3);
    }
    QPainter& p = board.painter();
    p.fillRect(QRect(ring.left(), ring.top(), ring.width(), width), kMarkAsked);
    p.fillRect(QRect(ring.left(), ring.bottom() - width + 1, ring.width(), width), kMarkAsked);
    p.fillRect(QRect(ring.left(), ring.top(), width, ring.height()), kMarkAsked);
    p.fillRect(QRect(ring.right() - width + 1, ring.top(), width, ring.height()), kMarkAsked);
}

int PlaceOf(const BoardMarks& marks, int cell) {
    for (const auto& [at, digit] : marks.places)
        if (at == cell) return digit;
    return 0;
}

}  // namespace

void PaintCellMarks(BoardPainter& board, const BoardView& view, int cell) {
    const BoardMarks& marks = view.marks();
    if (const int digit = PlaceOf(marks, cell)) {
        PaintPlace(board, view, cell, digit);
    } else {
        const CellLooks looks = LooksOf(board, view, cell);
        PaintLooks(board, view, cell, looks.looks);
        for (std::size_t i = 0; i < looks.loose.size(); ++i)
            PaintLooseRemoval(board, view, cell, looks.loose[i], static_cast<int>(i));
    }
    for (const auto& [at, note] : marks.notes)
        if (at == cell) PaintNote(board, view, cell, note);
    if (marks.asked && marks.asked->first == cell) PaintAsked(board, view, cell, marks.asked->second);
}

namespace {

// --- Links -------------------------------------------------------------------
//
// A link leaves its candidate's box from the edge that faces the other end
// and arrives at the other box's edge, both a little outside.  It runs
// straight when that keeps it clear of every digit on the way: the
// candidates of the lists on show and the digits of the cells.  Otherwise it
// bends, a cubic curve whose ends leave the edges square to them; of the
// curves tried (from each edge to each edge, bent so far and shifted so far
// aside), the shortest clear one is taken, or the one that touches the
// fewest digits where none is clear.  So a link never runs as a level line
// through a digit, which is what a strike looks like.

enum Side { kLeft, kRight, kTop, kBottom };

QPointF Normal(Side side) {
    switch (side) {
        case kLeft: return {-1, 0};
        case kRight: return {1, 0};
        case kTop: return {0, -1};
        case kBottom: return {0, 1};
    }
    return {0, 0};
}

QPointF EdgeMiddle(const QRectF& r, Side side) {
    switch (side) {
        case kLeft: return {r.left(), r.center().y()};
        case kRight: return {r.right(), r.center().y()};
        case kTop: return {r.center().x(), r.top()};
        case kBottom: return {r.center().x(), r.bottom()};
    }
    return r.center();
}

// The edge of r that a line from its centre towards `to` leaves by.
Side Facing(const QRectF& r, QPointF to) {
    const QPointF v = to - r.center();
    if (std::abs(v.x()) * std::max(r.height(), 1.0) > std::abs(v.y()) * std::max(r.width(), 1.0))
        return v.x() > 0 ? kRight : kLeft;
    return v.y() > 0 ? kBottom : kTop;
}

qreal Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// The boxes of every digit on the board as the marks show it: the
// candidates of each list, each cell's digit and each digit to place.
std::vector<QRectF> DigitBoxes(const BoardPainter& board, const BoardView& view) {
    const Layout& m = view.layout();
    std::vector<QRectF> boxes;
    const TextStyle big{m.DigitSize, true, clBlack};
    for (int cell = 0; cell < kCellCount; ++cell) {
        const CellContent& c = view.content(cell);
        const int digit = PlaceOf(view.marks(), cell) != 0 ? PlaceOf(view.marks(), cell) : c.digit;
        if (digit != 0) {
            boxes.emplace_back(board.DigitBox(PlaceTextBox(board, view, cell, digit), big));
            continue;
        }
        const TextStyle style = view.ShownListStyle(cell);
        for (char ch : view.ListOnShow(cell)) {
            const QRect charBox = view.CandidateBox(board, cell, ch - '0');
            if (!charBox.isEmpty()) boxes.emplace_back(board.DigitBox(charBox, style));
        }
    }
    return boxes;
}

// Where a link meets a candidate: its box in the list, or a point in the
// middle of the cell when no list on show holds it; in device pixels.
QRectF EndBox(const BoardPainter& board, const BoardView& view, int cell, int digit) {
    const QRect charBox = view.CandidateBox(board, cell, digit);
    if (!charBox.isEmpty()) return QRectF(board.DigitBox(charBox, view.ShownListStyle(cell)));
    const Layout& m = view.layout();
    return QRectF(
        QPointF(board.X(m.CellLeft(ColOf(cell)) + m.CellW / 2.0), board.Y(m.CellTop(RowOf(cell)) + m.CellH / 2.0)),
        QSizeF(0, 0));
}

struct Route {
    QPointF start, c1, c2, lineEnd, tip;
    QPointF direction;  // of the arrowhead, towards the tip
    bool straight = true;
    qreal order = 0;  // the smaller, the sooner tried

    QPointF At(qreal t) const {
        const qreal u = 1 - t;
        return u * u * u * start + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * lineEnd;
    }
    QPainterPath Path() const {
        QPainterPath path(start);
        if (straight) path.lineTo(lineEnd);
        else path.cubicTo(c1, c2, lineEnd);
        return path;
    }
};

struct LinkSizes {
    qreal halo, line, arrow, clearance, gap, tipGap;
    explicit LinkSizes(qreal s)
        : halo(3.5 * s),
          line(1.5 * s),
          arrow(5 * s),
          clearance(3.5 * s / 2 + 1 * s),  // from a digit's box to the middle of the line
          gap(clearance + 0.75 * s),       // from the start's box to where the line starts
          tipGap(clearance + 0.5 * s) {}   // from the end's box to the arrow's tip
};

// The digits' boxes grown by the clearance, found by the square tiles of
// the board they reach into, so that a point is tested against the few
// boxes near it only.
class BoxIndex {
public:
    BoxIndex(const std::vector<QRectF>& boxes, qreal clearance, qreal tile) : tile_(tile) {
        for (const QRectF& b : boxes) {
            const QRectF grown = b.adjusted(-clearance, -clearance, clearance, clearance);
            boxes_.push_back(grown);
            columns_ = std::max(columns_, Tile(grown.right()) + 1);
            rows_ = std::max(rows_, Tile(grown.bottom()) + 1);
        }
        tiles_.resize(static_cast<std::size_t>(columns_) * rows_);
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            const QRectF& b = boxes_[i];
            for (int y = std::max(0, Tile(b.top())); y <= Tile(b.bottom()); ++y)
                for (int x = std::max(0, Tile(b.left())); x <= Tile(b.right()); ++x)
                    tiles_[static_cast<std::size_t>(y) * columns_ + x].push_back(static_cast<int>(i));
        }
    }
    bool Hits(QPointF p) const {
        const int x = Tile(p.x()), y = Tile(p.y());
        if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return false;
        for (int i : tiles_[static_cast<std::size_t>(y) * columns_ + x])
            if (boxes_[i].contains(p)) return true;
        return false;
    }

private:
    int Tile(qreal v) const { return static_cast<int>(std::floor(v / tile_)); }

    qreal tile_;
    int columns_ = 0, rows_ = 0;
    std::vector<QRectF> boxes_;
    std::vector<std::vector<int>> tiles_;
};

// How much of a route lies on digits: its points (one every device pixel or
// two, and the arrowhead's) within the clearance of a box, those on a
// near-level stretch counted four times.  Stops once it passes `enough`.
int Overlap(const Route& r, const LinkSizes& z, const BoxIndex& boxes, int enough) {
    const qreal length = Distance(r.start, r.c1) + Distance(r.c1, r.c2) + Distance(r.c2, r.lineEnd);
    const int n = std::clamp(static_cast<int>(std::ceil(length / (z.clearance / 4))), 8, 2000);
    int hits = 0;
    QPointF previous = r.start;
    for (int i = 0; i <= n && hits <= enough; ++i) {
        const QPointF p = r.At(static_cast<qreal>(i) / n);
        if (boxes.Hits(p)) {
            const QPointF d = p - previous;
            hits += std::abs(d.y()) < 0.3 * std::abs(d.x()) ? 4 : 1;
        }
        previous = p;
    }
    // The arrowhead: its tip, its wings and between.
    const QPointF across(-r.direction.y(), r.direction.x());
    const QPointF base = r.tip - r.direction * z.arrow;
    for (const QPointF p :
         {r.tip, base + across * z.arrow * 0.55, base - across * z.arrow * 0.55, base, (r.tip + base) / 2})
        hits += boxes.Hits(p);
    return hits;
}

Route ChooseRoute(const QRectF& from, const QRectF& to, const LinkSizes& z, qreal s, const BoxIndex& boxes) {
    const Side fromFacing = Facing(from, to.center()), toFacing = Facing(to, from.center());
    auto make = [&](Side a, Side b, qreal reach, qreal shift) {
        Route r;
        r.start = EdgeMiddle(from, a) + Normal(a) * z.gap;
        r.tip = EdgeMiddle(to, b) + Normal(b) * z.tipGap;
        const QPointF along = r.tip - r.start;
        const qreal length = std::hypot(along.x(), along.y());
        const QPointF unit = length > 0.5 ? along / length : -Normal(b);
        const QPointF across(-unit.y(), unit.x());
        if (reach == 0 && shift == 0) {
            r.direction = unit;
            r.lineEnd = r.c2 = r.tip - unit * z.arrow * 0.8;
            r.c1 = r.start;
        } else {
            r.straight = false;
            r.direction = -Normal(b);
            r.lineEnd = r.tip + Normal(b) * z.arrow * 0.8;
            r.c1 = r.start + Normal(a) * reach + across * shift;
            r.c2 = r.lineEnd + Normal(b) * reach + across * shift;
        }
        r.order = Distance(r.start, r.c1) + Distance(r.c1, r.c2) + Distance(r.c2, r.lineEnd) +
                  (a != fromFacing ? 10 * s : 0) + (b != toFacing ? 10 * s : 0);
        return r;
    };
    std::vector<Route> routes;
    const Route straight = make(fromFacing, toFacing, 0, 0);
    // Too short for a line and its arrowhead: it bends.
    if (Distance(straight.start, straight.tip) >= 1.5 * z.arrow) routes.push_back(straight);
    std::vector<Route> bent;
    for (Side a : {kLeft, kRight, kTop, kBottom})
        for (Side b : {kLeft, kRight, kTop, kBottom})
            for (qreal reach : {6.0, 12.0, 20.0, 32.0})
                for (qreal shift : {0.0, 6.0, -6.0, 12.0, -12.0, 20.0, -20.0, 32.0, -32.0})
                    bent.push_back(make(a, b, reach * s, shift * s));
    std::stable_sort(bent.begin(), bent.end(), [](const Route& x, const Route& y) { return x.order < y.order; });
    routes.insert(routes.end(), bent.begin(), bent.end());

    const Route* best = nullptr;
    int fewest = 0;
    for (const Route& r : routes) {
        const int hits = Overlap(r, z, boxes, best ? fewest - 1 : 1 << 30);
        if (!best || hits < fewest) {
            best = &r;
            fewest = hits;
        }
        if (fewest == 0) break;
    }
    return *best;
}

void PaintLink(BoardPainter& board, const BoardView& view, const MarkLink& link, const LinkSizes& z,
               const BoxIndex& boxes) {
    const qreal s = board.scale();
    const QRectF from = EndBox(board, view, link.fromCell, link.fromDigit);
    const QRectF to = EndBox(board, view, link.toCell, link.toDigit);
    if (link.fromCell == link.toCell && link.fromDigit == link.toDigit) return;
    const Route r = ChooseRoute(from, to, z, s, boxes);
    const QPainterPath path = r.Path();

    QPainter& p = board.painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(clWhite, z.halo, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    QPen pen(kMarkPlace, z.line, Qt::SolidLine, Qt::FlatCap);
    if (!link.strong) pen.setDashPattern({3, 2});
    p.setPen(pen);
    p.drawPath(path);
    const QPointF across(-r.direction.y(), r.direction.x());
    const QPointF base = r.tip - r.direction * z.arrow;
    const QPolygonF head({r.tip, base + across * z.arrow * 0.55, base - across * z.arrow * 0.55});
    p.setPen(QPen(clWhite, 1.0 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kMarkPlace);
    p.drawPolygon(head);
    p.restore();
}

// --- Groups ----------------------------------------------------------------

// A bar of a group's outline, l <= x < r, t <= y < b in layout pixels;
// dashed bars are cut into dashes counted from the board's corner, so that
// the dashes of two cells' bars run on as one.
void GroupBar(BoardPainter& board, int l, int t, int r, int b, const QColor& ink, bool dashed) {
    if (!dashed) {
        board.Fill(l, t, r, b, ink);
        return;
    }
    constexpr int kDash = 5, kPitch = 8;
    const bool level = r - l >= b - t;
    const int from = level ? l : t, to = level ? r : b;
    for (int at = from; at < to;) {
        const int phase = ((at % kPitch) + kPitch) % kPitch;
        const int end = std::min(to, at - phase + (phase < kDash ? kDash : kPitch));
        if (phase < kDash) {
            if (level) board.Fill(at, t, end, b, ink);
            else board.Fill(l, at, r, end, ink);
        }
        at = end;
    }
}

// One outline around all the cells of a group, inside them: each border
// between a cell of the group and one outside it, drawn a little inside
// the group's cell and long enough to meet the next border at a corner.
void PaintGroup(BoardPainter& board, const BoardView& view, const std::vector<int>& cells, int index) {
    const Layout& m = view.layout();
    // The groups of a step take turns, so that two side by side differ.
    const bool other = index % 2 == 1;
    const QColor ink = other ? kMarkGroupOther : kMarkGroup;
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
            GroupBar(board, reach(in(col - 1, row), in(col - 1, row - 1), x0, 1), y0 + d,
                     reach(in(col + 1, row), in(col + 1, row - 1), x1, -1), y0 + d + w, ink, other);
        if (!in(col, row + 1))
            GroupBar(board, reach(in(col - 1, row), in(col - 1, row + 1), x0, 1), y1 - d - w,
                     reach(in(col + 1, row), in(col + 1, row + 1), x1, -1), y1 - d, ink, other);
        if (!in(col - 1, row))
            GroupBar(board, x0 + d, reach(in(col, row - 1), in(col - 1, row - 1), y0, 1), x0 + d + w,
                     reach(in(col, row + 1), in(col - 1, row + 1), y1, -1), ink, other);
        if (!in(col + 1, row))
            GroupBar(board, x1 - d - w, reach(in(col, row - 1), in(col + 1, row - 1), y0, 1), x1 - d,
                     reach(in(col, row + 1), in(col + 1, row + 1), y1, -1), ink, other);
    }
}

// The candidates to remove once more, over the links: the marks of their
// cells' lists within the struck boxes (and the rows of their marks just
// above and below), painted as the first time, where nothing else of the
// cell shows; and the loose ones whole.
void PaintRemovalsAgain(BoardPainter& board, const BoardView& view) {
    std::vector<int> done;
    for (const auto& [cell, digit] : view.marks().removals) {
        if (std::find(done.begin(), done.end(), cell) != done.end() || PlaceOf(view.marks(), cell) != 0) continue;
        done.push_back(cell);
        const CellLooks looks = LooksOf(board, view, cell);
        QRegion area;
        const int edge = board.Length(1);
        for (const CandidateLook& look : looks.looks)
            if (look.struck) area += look.box.adjusted(0, -edge, 0, edge);
        if (!area.isEmpty()) {
            QPainter& p = board.painter();
            p.save();
            p.setClipRegion(area);
            PaintLooks(board, view, cell, looks.looks);
            p.restore();
        }
        for (std::size_t i = 0; i < looks.loose.size(); ++i)
            PaintLooseRemoval(board, view, cell, looks.loose[i], static_cast<int>(i));
    }
}

}  // namespace

void PaintCrossingMarks(BoardPainter& board, const BoardView& view) {
    const BoardMarks& marks = view.marks();
    for (std::size_t i = 0; i < marks.groups.size(); ++i) PaintGroup(board, view, marks.groups[i], static_cast<int>(i));
    if (marks.links.empty()) return;
    // Links stay on the grid: a bend beyond its edge would be left behind
    // by the next redraw of a step, which paints the cells and lines only.
    const Layout& m = view.layout();
    QPainter& p = board.painter();
    p.save();
    p.setClipRect(board.Area(m.GridLeft, m.GridTop, m.GridRight(), m.GridBottom()), Qt::IntersectClip);
    const LinkSizes z(board.scale());
    const BoxIndex boxes(DigitBoxes(board, view), z.clearance, 8 * board.scale());
    for (const MarkLink& link : marks.links) PaintLink(board, view, link, z, boxes);
    p.restore();
    PaintRemovalsAgain(board, view);
}

}  // namespace masume
