#include "view/board_view.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "engine/cell_names.h"
#include "view/utf8_text.h"

namespace masume {

using namespace color;

namespace {

// A given's ring: the tint around its own background, in layout pixels.
constexpr int kGivenRing = 4;

// The length is passed because a string_view need not end in a null. Each byte becomes one QChar,
// so an index found in the candidate string also fits the QString.
QString Latin1(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

BoardView::BoardView(const Layout& layout, int width, int height) : layout_(layout), canvas_(width, height) {}

// --- State ------------------------------------------------------------------

bool BoardView::Tinted(int cell) const {
    return xMode_ && showDiagonals_ && (OnMainDiagonal(cell) || OnAntiDiagonal(cell));
}

// The first match wins, which gives the order of strength. An invalid colour means no tint, and
// callers test it with isValid().
QColor BoardView::Tint(int cell, const Extras& extras) const {
    if (extras.marks && std::find(marks_.cells.begin(), marks_.cells.end(), cell) != marks_.cells.end())
        return kMarkBack;
    // Without the test for 0, every cell that shows no digit would match a highlight of none,
    // since both are 0.
    if (extras.highlight != 0 && cells_[cell].digit == extras.highlight) return kSameDigitBack;
    if (Tinted(cell)) return kDiagonalBack;
    return QColor();
}

QColor BoardView::CellBack(int cell, int highlight, bool marks) const {
    const QColor tint = Tint(cell, Extras{highlight, marks});
    if (cells_[cell].digit != 0 && cells_[cell].kind == DigitKind::Given) return colors_.GivenBack;
    return tint.isValid() ? tint : clWhite;
}

// Needs markCol_ and markRow_ up to date. The range check keeps the index inside cells_ while no
// cell is framed; a framed cell with only candidates gives 0 as well.
int BoardView::WantedHighlight() const {
    if (!highlightSameDigit_ || markCol_ < 1 || markCol_ > 9 || markRow_ < 1 || markRow_ > 9) return 0;
    return cells_[CellIndex(markCol_, markRow_)].digit;
}

// Used both to draw a list and to measure it in CandidateBox; the two must agree, because bold
// characters can have other widths.
TextStyle BoardView::ListStyle(const CellContent& c) const {
    return c.candKind == CandKind::Pair ? TextStyle{10, true, colors_.PairColor}
                                        : TextStyle{10, false, colors_.CandColor};
}

const std::string* BoardView::HintListFor(int cell, bool marks) const {
    if (!marks) return nullptr;
    const std::string* hint = marks_.ListOf(cell);
    const CellContent& c = cells_[cell];
    if (!hint || hint->empty() || c.digit != 0) return nullptr;
    if (c.candKind == CandKind::Empty || c.candidates.empty()) return hint;
    // A list on show that holds what the marks name keeps its own look.
    for (char ch : *hint) {
        const int digit = ch - '0';
        if (c.candidates.find(ch) == std::string::npos && marks_.Names(cell, digit)) return hint;
    }
    return nullptr;
}

std::string_view BoardView::ListOf(int cell, bool marks) const {
    const CellContent& c = cells_[cell];
    if (const std::string* hint = HintListFor(cell, marks)) return *hint;
    if (c.digit != 0 || c.candKind == CandKind::Empty) return {};
    return c.candidates;
}

TextStyle BoardView::ListStyleOf(int cell, bool marks) const {
    return HintListFor(cell, marks) ? TextStyle{10, false, kMarkHintList} : ListStyle(cells_[cell]);
}

// --- Painting ---------------------------------------------------------------

void BoardView::PaintPalette(BoardPainter& board) const {
    const Layout& m = layout_;
    // Digits 1 to 9, then the erase box.
    const TextStyle label{14, true, clBlack};
    const bool spaced = m.SpacedPalette();
    const int extra = spaced ? 0 : 5;  // packed boxes reach 5 pixels lower
    const int lift = spaced ? 0 : 2;   // and their labels sit 2 pixels higher
    for (int k = 0; k < 9; ++k) {
        const int base = m.PaletteSlotTop(k);
        board.Rectangle(m.PaletteLeft, base + m.PaletteTop, m.PaletteRight(), base + m.PaletteH + extra, clWhite,
                        clBlack);
        board.Text(20, base + m.PaletteTextTop - lift, QString::number(k + 1), label, clWhite);
    }
    const int base9 = m.PaletteSlotTop(9);
    board.Rectangle(m.PaletteLeft, base9 + m.PaletteTop, m.PaletteRight(), m.PaletteSlotTop(10) + extra, clWhite,
                    clBlack);
    // The erase box's label, one wide character in Japanese; a longer
    // label of another language is centred in the box.
    static const char* const kErase = QT_TRANSLATE_NOOP("BoardView", "消");
    const QString erase = QCoreApplication::translate("BoardView", kErase);
    qreal x = 16;
    if (erase != QString::fromUtf8(kErase))
        x = (m.PaletteLeft + m.PaletteRight() - board.TextBox(0, 0, erase, label).width()) / 2.0;
    board.Text(x, base9 + m.PaletteTextTop - lift, erase, label, clWhite);
}

// Called from PaintBoard and again from PaintLines, whose erasing pass runs over these lines. A
// width of 3 covers the pixel before the box edge, the edge and the pixel after it.
void BoardView::PaintBoxLines(BoardPainter& board) const {
    const Layout& m = layout_;
    const Pen black{clBlack, 3};
    for (int k = 0; k <= 3; ++k)
        board.Line(m.GridLeft, m.GridTop + 3 * k * m.CellH, m.GridRight(), m.GridTop + 3 * k * m.CellH, black);
    for (int k = 0; k <= 3; ++k)
        board.Line(m.GridLeft + 3 * k * m.CellW, m.GridTop, m.GridLeft + 3 * k * m.CellW, m.GridBottom(), black);
}

void BoardView::PaintBoard(BoardPainter& board, bool palette) const {
    const Layout& m = layout_;
    // Two pixels more at the right and bottom: the last box lines are centred on GridRight and
    // GridBottom and reach one pixel past them.
    board.Fill(m.GridLeft, m.GridTop, m.GridRight() + 2, m.GridBottom() + 2, clWhite);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            const int l = m.GridLeft + i * m.CellW;
            const int t = m.GridTop + j * m.CellH;
            board.Rectangle(l, t, l + m.CellW, t + m.CellH, clWhite, clGray);
        }
    // The diagonals' tint shows on the empty grid too.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (Tinted(cell)) PaintCell(board, cell, Extras{});
    PaintBoxLines(board);
    if (palette) PaintPalette(board);
}

void BoardView::PaintCell(BoardPainter& board, int cell, const Extras& extras) const {
    const Layout& m = layout_;
    const CellContent& c = cells_[cell];
    const int x0 = m.CellLeft(ColOf(cell)), y0 = m.CellTop(RowOf(cell));
    const int x1 = x0 + m.CellW, y1 = y0 + m.CellH;
    const QColor tint = Tint(cell, extras);

    if (c.digit != 0) {
        QColor ink = colors_.AnswerColor;
        QColor back = tint.isValid() ? tint : clWhite;
        if (c.kind == DigitKind::Given) {
            ink = colors_.GivenColor;
            back = colors_.GivenBack;
        } else if (c.kind == DigitKind::Placed) {
            ink = colors_.PickColor;
        }
        if (c.kind == DigitKind::Given && tint.isValid()) {
            // The part of the cell the line overlay leaves is x0 + 2 to x1 - 4.
            board.Fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, tint);
            board.Fill(x0 + 2 + kGivenRing, y0 + 2 + kGivenRing, x1 - 3 - kGivenRing, y1 - 3 - kGivenRing, back);
        } else {
            board.Fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, back);
        }
        board.Text(x0 + 18, y0 + m.DigitTop, QString::number(c.digit), TextStyle{m.DigitSize, true, ink}, back);
    } else {
        const QColor back = tint.isValid() ? tint : clWhite;
        board.Fill(x0 + 2, y0 + 2, x1 - 2, y1 - 2, back);
        // The cell's own list, or the hint's while the marks need it.
        const bool marks = extras.marks && !marks_.empty();
        const std::string_view list = ListOf(cell, marks);
        if (!list.empty()) {
            const TextStyle style = ListStyleOf(cell, marks);
            const QString s = Latin1(list);
            board.Text(x0 + 7, y0 + m.DigitTop - m.CandLift, s.left(4), style, back);
            if (s.size() > 4) board.Text(x0 + 7, y0 + m.DigitTop + m.CandLine2, s.mid(4, 5), style, back);
            // The highlighted digit: on a box of the highlight's colour, bold.
            const QRect box = extras.highlight != 0 ? CandidateBox(board, cell, extras.highlight, marks) : QRect();
            if (!box.isEmpty()) {
                board.painter().fillRect(board.DigitBox(box, style), kSameDigitBack);
                board.TextAtDevice(box.topLeft(), QString::number(extras.highlight),
                                   TextStyle{style.points, true, style.color});
            }
        }
    }
    if (extras.marks && !marks_.empty()) PaintCellMarks(board, *this, cell);
}

// Also removes the previous red frame without repainting any cell, which lets DrawFrame move the
// frame cheaply. The order matters: the erasing pass must come first and the red frame last.
void BoardView::PaintLines(BoardPainter& board, int markCol, int markRow) const {
    const Layout& m = layout_;
    const int GL = m.GridLeft, GT = m.GridTop, CW = m.CellW, CH = m.CellH;

    // Five pixels centred one before a cell edge x1 cover x1 - 3 to x1 + 1. That takes in an old
    // frame's right side at x1 - 2 and x1 - 1, and the left side of one in the next cell at x1 and
    // x1 + 1.
    const Pen erase{clWhite, 5};
    for (int i = 1; i <= 9; ++i) board.Line(GL, GT + i * CH - 1, GL + 9 * CW, GT + i * CH - 1, erase);
    for (int i = 1; i <= 9; ++i) board.Line(GL + i * CW - 1, GT, GL + i * CW - 1, GT + 9 * CH, erase);

    const int outline[5][2] = {{GL - 2, GT - 2},
                               {GL + 9 * CW + 2, GT - 2},
                               {GL + 9 * CW + 2, GT + 9 * CH + 2},
                               {GL - 2, GT + 9 * CH + 2},
                               {GL - 2, GT - 2}};
    // The first point is repeated to close the outline. At width 2 its left side lies on GL - 3
    // and GL - 2 and its right side ends at GL + 9 * CW + 2, the extent that GridArea returns.
    board.Polyline(outline, 5, Pen{colors_.FrameColor, 2});

    const Pen cellLine{clGray, 2};
    for (int i = 1; i <= 9; ++i) board.Line(GL, GT + i * CH, GL + 9 * CW, GT + i * CH, cellLine);
    for (int i = 1; i <= 9; ++i) board.Line(GL + i * CW, GT, GL + i * CW, GT + 9 * CH, cellLine);

    PaintBoxLines(board);

    // Column 0 means no frame, and the row is not looked at then.
    if (markCol > 0) {
        const int x0 = m.CellLeft(markCol), y0 = m.CellTop(markRow);
        const int x1 = x0 + CW, y1 = y0 + CH;
        const int frame[5][2] = {
            {x0 + 1, y0 + 1}, {x1 - 1, y0 + 1}, {x1 - 1, y1 - 1}, {x0 + 1, y1 - 1}, {x0 + 1, y0 + 1}};
        board.Polyline(frame, 5, Pen{clRed, 2});
    }
}

QRect BoardView::CandidateBox(const BoardPainter& board, int cell, int digit, bool marks) const {
    const std::string_view list = ListOf(cell, marks);
    const std::size_t at = list.find(static_cast<char>('0' + digit));
    if (at == std::string::npos || at >= 9) return QRect();
    const Layout& m = layout_;
    const int x0 = m.CellLeft(ColOf(cell)), y0 = m.CellTop(RowOf(cell));
    const QString s = Latin1(list);
    const bool second = at >= 4;
    const QString line = second ? s.mid(4, 5) : s.left(4);
    const int y = second ? y0 + m.DigitTop + m.CandLine2 : y0 + m.DigitTop - m.CandLift;
    return board.CharBox(x0 + 7, y, line, static_cast<int>(second ? at - 4 : at), ListStyleOf(cell, marks));
}

// --- The engine's drawing -----------------------------------------------------

void BoardView::FillBackground() {
    // Covers any board on the surface but keeps the cell record. With boardDrawn_ cleared, Redraw
    // stops after the background until DrawBoard is called.
    canvas_.Fill(0, 0, canvas_.width(), canvas_.height(), colors_.FrameColor);
    backgroundFilled_ = true;
    boardDrawn_ = false;
    linesDrawn_ = false;
}

// The record is emptied before painting because PaintBoard paints the tinted diagonal cells from
// it, and old digits would appear on the new grid.
void BoardView::DrawBoard() {
    marks_ = BoardMarks{};
    cells_.fill(CellContent{});
    boardDrawn_ = true;
    linesDrawn_ = false;
    Canvas::Painting paint(canvas_);
    PaintBoard(paint.board(), true);
}

// When the highlight stays the same and no marks cross cells, only the lines are painted. Moving
// from one 5 to another 5 takes that short way; moving from a 5 to a 7 with highlighting on paints
// all cells again.
void BoardView::DrawFrame(int markCol, int markRow) {
    markCol_ = markCol;
    markRow_ = markRow;
    linesDrawn_ = true;
    const int wanted = WantedHighlight();
    // Marks across cells lie over the lines: the cells under them go first.
    const bool cellsAgain = wanted != highlight_ || marks_.crossesCells();
    // Set before the cells are painted, since OnShow() reads it.
    highlight_ = wanted;
    Canvas::Painting paint(canvas_);
    if (cellsAgain)
        for (int cell = 0; cell < kCellCount; ++cell) PaintCell(paint.board(), cell, OnShow());
    PaintLines(paint.board(), markCol_, markRow_);
    if (!marks_.empty()) PaintCrossingMarks(paint.board(), *this);
}

void BoardView::DrawDigit(int col, int row, int digit, DigitKind kind) {
    const int cell = CellIndex(col, row);
    // Stored before ClearMarks, which may repaint every cell from the record. ClearMarks also
    // opens a Painting of its own, so it runs before the one here. The highlight is not worked out
    // again until the next DrawFrame or setHighlightSameDigit.
    cells_[cell] = CellContent{digit, kind, std::string(), CandKind::Empty};
    ClearMarks();
    Canvas::Painting paint(canvas_);
    PaintCell(paint.board(), cell, OnShow());
}

void BoardView::DrawCands(int col, int row, std::string_view text, CandKind kind) {
    const int cell = CellIndex(col, row);
    // The text is copied, as later repaints need it after the caller's buffer may be gone. The
    // digit kind is a filler: it is read only when the digit is not 0.
    cells_[cell] = CellContent{0, DigitKind::Solved, std::string(text), kind};
    ClearMarks();
    Canvas::Painting paint(canvas_);
    PaintCell(paint.board(), cell, OnShow());
}

// --- Redrawing ------------------------------------------------------------------

void BoardView::RepaintCells() {
    if (!boardDrawn_) return;
    Canvas::Painting paint(canvas_);
    for (int cell = 0; cell < kCellCount; ++cell) PaintCell(paint.board(), cell, OnShow());
    if (linesDrawn_) PaintLines(paint.board(), markCol_, markRow_);
    if (linesDrawn_ && !marks_.empty()) PaintCrossingMarks(paint.board(), *this);
}

// Follows the flags in order: background, then board and cells, then lines and crossing marks.
// PaintBoard whitens the whole grid, so all cells must be painted after it.
void BoardView::Redraw() {
    Canvas::Painting paint(canvas_);
    if (backgroundFilled_) paint.board().Fill(0, 0, canvas_.width(), canvas_.height(), colors_.FrameColor);
    if (!boardDrawn_) return;
    PaintBoard(paint.board(), true);
    for (int cell = 0; cell < kCellCount; ++cell) PaintCell(paint.board(), cell, OnShow());
    if (!linesDrawn_) return;
    PaintLines(paint.board(), markCol_, markRow_);
    if (!marks_.empty()) PaintCrossingMarks(paint.board(), *this);
}

void BoardView::setXMode(bool on) {
    // The diagonals show only when xMode_ and showDiagonals_ are both on, so changing one while
    // the other is off needs no painting.
    if (xMode_ == on) return;
    xMode_ = on;
    if (showDiagonals_) Redraw();
}

void BoardView::setShowDiagonals(bool on) {
    if (showDiagonals_ == on) return;
    showDiagonals_ = on;
    if (xMode_) Redraw();
}

void BoardView::setHighlightSameDigit(bool on) {
    highlightSameDigit_ = on;
    const int wanted = WantedHighlight();
    // Compares the digits, not the option: switching it on while no digit is framed gives 0 both
    // times and paints nothing.
    if (wanted == highlight_) return;
    highlight_ = wanted;
    RepaintCells();
}

void BoardView::setDevicePixelRatio(qreal ratio) {
    if (ratio <= 0 || ratio == canvas_.devicePixelRatio()) return;
    // The new canvas does not hold the old picture, so everything has to be painted from the
    // record.
    canvas_ = Canvas(canvas_.width(), canvas_.height(), ratio);
    Redraw();
}

void BoardView::ShowMarks(BoardMarks marks) {
    marks_ = std::move(marks);
    RepaintCells();
}

void BoardView::ClearMarks() {
    // DrawDigit and DrawCands call this for each cell they change; returning early saves a repaint
    // of the whole grid every time.
    if (marks_.empty()) return;
    marks_ = BoardMarks{};
    RepaintCells();
}

// --- Other devices ------------------------------------------------------------

QRect BoardView::GridArea() const {
    const Layout& m = layout_;
    // The outline's outer edge: 3 pixels beyond the grid on every side.
    return QRect(m.GridLeft - 3, m.GridTop - 3, 9 * m.CellW + 6, 9 * m.CellH + 6);
}

void BoardView::PaintGridAt(BoardPainter& board, GridContent content) const {
    const bool frame = content == GridContent::AsShown;
    const bool shown = frame || (content == GridContent::OnPaper && !marks_.empty());
    const Extras extras{shown ? highlight_ : 0, shown};
    PaintBoard(board, false);
    for (int cell = 0; cell < kCellCount; ++cell) PaintCell(board, cell, extras);
    PaintLines(board, frame ? markCol_ : 0, markRow_);
    if (shown && !marks_.empty()) PaintCrossingMarks(board, *this);
}

void BoardView::PaintGrid(QPainter& p, const QRectF& target, GridContent content) const {
    DevicePixels device(p);
    const QRect area = GridArea();
    const QRectF room = device.toDevice().mapRect(target);
    const qreal scale = std::min(room.width() / area.width(), room.height() / area.height());
    // Centres the area, then takes off its own scaled offset, because a BoardPainter's origin is
    // where layout point (0, 0) lands. An area of 600 by 600 at (10, 20) in a room of 1200 by 1500
    // at (0, 0) gets scale 2 and origin (-20, 110), so its corner lands at (0, 150).
    const QPointF origin =
        room.topLeft() +
        QPointF((room.width() - scale * area.width()) / 2, (room.height() - scale * area.height()) / 2) -
        scale * QPointF(area.topLeft());
    BoardPainter board(p, origin, scale, device.raster());
    PaintGridAt(board, content);
}

QImage BoardView::GridPicture(qreal devicePixelRatio, GridContent content) const {
    // The device pixels the area covers on a surface of that ratio, so that
    // the picture is that part of the screen, pixel for pixel.
    const QRect area = GridArea();
    auto edge = [&](int layout) { return static_cast<int>(std::floor(layout * devicePixelRatio + 0.5)); };
    const QPoint corner(edge(area.left()), edge(area.top()));
    // The size is the difference of two rounded edges, not a rounded length. At 1.25, edges 5 and
    // 66 become 6 and 83, 77 pixels apart, while 61 * 1.25 would round to 76.
    QImage picture(edge(area.left() + area.width()) - corner.x(), edge(area.top() + area.height()) - corner.y(),
                   QImage::Format_RGB32);
    // The canvas's resolution has to be in place before the painter opens, as font sizes in points
    // depend on it. The final resolution is set after painting.
    picture.setDotsPerMeterX(canvas_.image().dotsPerMeterX());
    picture.setDotsPerMeterY(canvas_.image().dotsPerMeterY());
    picture.fill(colors_.FrameColor);
    {
        QPainter p(&picture);
        BoardPainter board(p, -QPointF(corner), devicePixelRatio, true);
        PaintGridAt(board, content);
    }
    // Only after the painter has closed: a QPainter scales by an image's ratio itself, which would
    // add to the scale given to BoardPainter.
    picture.setDevicePixelRatio(devicePixelRatio);
    // Its resolution, for programs that place it on paper: 96 dots per inch
    // times the ratio, so that it prints as large as the screen shows it.
    picture.setDotsPerMeterX(static_cast<int>(std::lround(canvas_.image().dotsPerMeterX() * devicePixelRatio)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(canvas_.image().dotsPerMeterY() * devicePixelRatio)));
    return picture;
}

void BoardView::PaintSurface(QPainter& p, const QRect& area) const {
    const QImage& surface = canvas_.image();
    const qreal ratio = canvas_.devicePixelRatio();
    // The surface's pixels as an image of ratio 1 (no copy).
    const QImage pixels(surface.constBits(), surface.width(), surface.height(), surface.bytesPerLine(),
                        surface.format());
    // Rounds outwards so that partly covered pixels are included: at 1.25, a left edge of 3 and a
    // right edge of 13 give pixels 3 up to 17. The intersection then keeps the source inside the
    // surface.
    const int left = static_cast<int>(std::floor(area.left() * ratio));
    const int top = static_cast<int>(std::floor(area.top() * ratio));
    const int right = static_cast<int>(std::ceil((area.left() + area.width()) * ratio));
    const int bottom = static_cast<int>(std::ceil((area.top() + area.height()) * ratio));
    const QRect source = QRect(left, top, right - left, bottom - top).intersected(pixels.rect());
    if (source.isEmpty()) return;
    DevicePixels device(p);
    const QTransform& toDevice = device.toDevice();
    if (std::abs(toDevice.m11() - ratio) < 1e-6 && std::abs(toDevice.m22() - ratio) < 1e-6) {
        // One surface pixel on one device pixel.
        const QPointF origin = toDevice.map(QPointF(0, 0));
        const QPoint at(static_cast<int>(std::floor(origin.x() + 0.5)), static_cast<int>(std::floor(origin.y() + 0.5)));
        p.drawImage(at + source.topLeft(), pixels, source);
    } else {
        // The ratios differ, so the image is scaled. The target is worked out from the rounded
        // source, not from area, so that pixels added by the rounding keep their place.
        const QRectF logical(source.left() / ratio, source.top() / ratio, source.width() / ratio,
                             source.height() / ratio);
        p.drawImage(toDevice.mapRect(logical), pixels, QRectF(source));
    }
}

// --- Tooltips -------------------------------------------------------------------

QString BoardView::CellTip(int cell) const {
    const CellContent& c = cells_[cell];
    const QString tip = cellNamer_ ? cellNamer_(cell) : Utf8(CellName(cell));
    if (c.digit != 0) return QCoreApplication::translate("BoardView", "%1　%2").arg(tip).arg(c.digit);
    if (c.candKind == CandKind::Empty || c.candidates.empty()) return tip;
    QStringList digits;
    for (char ch : c.candidates) digits << QString(QChar::fromLatin1(ch));
    return QCoreApplication::translate("BoardView", "%1　候補 %2")
        .arg(tip, digits.join(QCoreApplication::translate("BoardView", "・")));
}

QString BoardView::ToolTipAt(QPointF position) const {
    const std::optional<int> cell = CellAt(layout_, position.x(), position.y());
    // CellAt gives no value off the grid, which becomes an empty tip.
    return cell ? CellTip(*cell) : QString();
}

}  // namespace masume
