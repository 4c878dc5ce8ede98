// The board on paper and as a picture: 「印刷」 prints the step on show,
// scaled to the page, under a heading of the memo and the file name (the
// platform's print dialog, so also into a PDF file); 「画像として保存」 writes
// the board as it is on screen as a PNG file.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>

#include "app/qmat.h"
#include "files/file_io.h"
#include "view/fonts.h"

namespace masume {

namespace {

// The part of the surface that holds the palette and the grid with its
// outline, as the screen shows them.
QRect BoardArea(const Layout& m) {
    const int paletteBottom = m.GridTop + 4 + 10 * m.PalettePitch() + 5;
    return QRect(0, 0, m.GridRight() + 4, std::max(m.GridBottom(), paletteBottom) + 4);
}

// The grid with its outline.
QRect GridArea(const Layout& m) { return QRect(m.GridLeft - 3, m.GridTop - 3, 9 * m.CellW + 7, 9 * m.CellH + 7); }

}  // namespace

void TForm1::PrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Masume"));
    if (!dialogs_.SetUpPrinter(printer)) return;
    Run([&] {
        engine_->ShowStep(engine_->CurStep());  // the step on show, without marks
        const QImage grid = view_->image().copy(GridArea(layout_));
        QPainter p;
        if (!p.begin(&printer)) {
            dialogs_.Message(QStringLiteral("印刷を始められません。"));
            return;
        }
        const QRect page = p.viewport();
        QStringList heading;
        if (!Edit3->text().isEmpty()) heading << Edit3->text();
        if (!Edit2->text().isEmpty()) heading << Edit2->text();
        if (!engine_->XMode()) heading << QStringLiteral("ﾍﾞｰｼｯｸ");
        else heading << QStringLiteral("X（対角線あり）");
        QFont font = UiFont(12, true);
        font.setPointSizeF(12);
        p.setFont(font);
        const QRect headingBox(page.left(), page.top(), page.width(), page.height() / 12);
        p.drawText(headingBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, heading.join(QStringLiteral("　")));
        // The grid, as large as the rest of the page allows, pixels kept sharp.
        const QRect room(page.left(), headingBox.bottom() + page.height() / 50, page.width(),
                         page.bottom() - headingBox.bottom() - page.height() / 50);
        const QSize size = grid.size().scaled(room.size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(QPoint(room.left() + (room.width() - size.width()) / 2, room.top()), size), grid);
        p.end();
    });
}

void TForm1::SaveImageClick() {
    const FileDialogSpec spec{QStringLiteral("画像を保存します。"),
                              {QStringLiteral("PNG File(*.png)")},
                              QStringLiteral("png"),
                              QDir::currentPath(),
                              QString()};
    const auto path = dialogs_.SaveFileName(spec);
    if (!path) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    view_->image().copy(BoardArea(layout_)).save(&buffer, "PNG");
    std::string error;
    if (!ReplaceFile(QFile::encodeName(*path).toStdString(), std::string_view(png.constData(), png.size()), &error))
        dialogs_.Message(QStringLiteral("「%1」に保存できません。\n%2").arg(*path, QString::fromUtf8(error.c_str())));
}

}  // namespace masume
