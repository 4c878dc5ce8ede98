/*
 * Turns the board's off-screen image into a printed page or a PNG file. Both commands ask through
 * the dialogs first, end at once if the user cancels, and then cut their part out of the view's
 * image with one of the rectangle helpers. Printing first has the engine show the current step
 * again, while saving takes the pixels as they stand.
 */
#include "app/output_commands.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>

#include "app/dialogs.h"
#include "engine/engine.h"
#include "files/file_io.h"
#include "view/board_view.h"
#include "view/fonts.h"

namespace masume {

namespace {

// The part of the surface that holds the palette and the grid with its
// outline, as the screen shows them.
QRect BoardArea(const Layout& m) {
    // The taller of palette and grid decides the height, so neither is cut off: a palette bottom
    // of 320 beside a grid bottom of 300 gives 324.
    const int paletteBottom = m.PaletteSlotTop(10) + 5;
    return QRect(0, 0, m.GridRight() + 4, std::max(m.GridBottom(), paletteBottom) + 4);
}

// The grid with its outline.
QRect GridArea(const Layout& m) { return QRect(m.GridLeft - 3, m.GridTop - 3, 9 * m.CellW + 7, 9 * m.CellH + 7); }

}  // namespace

void OutputCommands::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Masume"));
    if (!context_.dialogs().SetUpPrinter(printer)) return;
    context_.Run([&] {
        Engine& engine = context_.engine();
        engine.ShowStep(engine.CurStep());  // the step on show, without marks
        // Must follow ShowStep, since it takes the pixels that are in the image at this moment.
        const QImage grid = context_.view().image().copy(GridArea(context_.view().layout()));
        QPainter p;
        // The return leaves only the lambda, so Run still finishes in its usual way.
        if (!p.begin(&printer)) {
            context_.dialogs().Message(QStringLiteral("印刷を始められません。"));
            return;
        }
        const QRect page = p.viewport();
        QStringList heading;
        if (!context_.memo().isEmpty()) heading << context_.memo();
        if (!context_.fileName().isEmpty()) heading << context_.fileName();
        if (!engine.XMode()) heading << QStringLiteral("ﾍﾞｰｼｯｸ");
        else heading << QStringLiteral("X（対角線あり）");
        QFont font = UiFont(12, true);
        // A size in points keeps the heading equally large on paper at every printer resolution.
        font.setPointSizeF(12);
        p.setFont(font);
        const QRect headingBox(page.left(), page.top(), page.width(), page.height() / 12);
        p.drawText(headingBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, heading.join(QStringLiteral("　")));
        // The grid, as large as the rest of the page allows, pixels kept sharp.
        const QRect room(page.left(), headingBox.bottom() + page.height() / 50, page.width(),
                         page.bottom() - headingBox.bottom() - page.height() / 50);
        // The tighter side sets the scale: a square grid in a room of 4000 by 5000 becomes 4000 by
        // 4000, centred across and placed at the top.
        const QSize size = grid.size().scaled(room.size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(QPoint(room.left() + (room.width() - size.width()) / 2, room.top()), size), grid);
        p.end();
    });
}

void OutputCommands::SaveImage() {
    const FileDialogSpec spec{QStringLiteral("画像を保存します。"),
                              {QStringLiteral("PNG File(*.png)")},
                              QStringLiteral("png"),
                              QDir::currentPath(),
                              QString()};
    const auto path = context_.dialogs().SaveFileName(spec);
    if (!path) return;
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is built in memory, with the buffer writing straight into png, so ReplaceFile is
    // handed the whole content in one piece.
    buffer.open(QIODevice::WriteOnly);
    context_.view().image().copy(BoardArea(context_.view().layout())).save(&buffer, "PNG");
    std::string error;
    if (!ReplaceFile(QFile::encodeName(*path).toStdString(), std::string_view(png.constData(), png.size()), &error))
        context_.dialogs().Message(
            QStringLiteral("「%1」に保存できません。\n%2").arg(*path, QString::fromUtf8(error.c_str())));
}

}  // namespace masume
