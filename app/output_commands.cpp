#include "app/output_commands.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "app/dialogs.h"
#include "app/translation.h"
#include "engine/engine.h"
#include "files/file_io.h"
#include "view/board_view.h"
#include "view/booklet.h"
#include "view/fonts.h"

namespace masume {

// Characters a file name cannot hold become blanks.
QString ProposedName(const CommandContext& context) {
    QString name = QFileInfo(context.fileName()).completeBaseName();
    if (name.isEmpty()) name = context.memo().trimmed();
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    name = name.simplified().left(60);
    return name.isEmpty() ? QStringLiteral("Masume") : name;
}

namespace {

// The heading of a printout, set in lines across the page.
struct PrintHeading {
    QFont font;
    QStringList lines;
    double lineHeight = 0;
};

// kPrintHeadingPoints, bold, as many lines as the heading needs.  A heading
// that would take more than a fifth of the page (a long memo) gets smaller,
// down to kLeastHeadingPoints, and past that its last line that fits ends
// in an ellipsis: the grid keeps most of the page.
PrintHeading LayOutHeading(const QString& heading, const QRectF& page, const QPaintDevice& device) {
    // A memo may be far longer than any page holds (a file's line): what
    // no page shows is not laid out.
    constexpr qsizetype kMostShown = 8000;
    const QString text = heading.size() > kMostShown ? heading.left(kMostShown) + QChar(0x2026) : heading;
    const double room = page.height() / 5;
    PrintHeading out;
    for (double points = kPrintHeadingPoints; points >= kLeastHeadingPoints; points -= 1) {
        out.font =
            UiFont(std::max(1, static_cast<int>(std::lround(PointsToPixels(points, device.logicalDpiY())))), true);
        out.lines = HeadingLines(text, out.font, page.width(), &device);
        out.lineHeight = QFontMetricsF(out.font, &device).lineSpacing();
        if (static_cast<double>(out.lines.size()) * out.lineHeight <= room) return out;
    }
    const auto fitting = std::max<qsizetype>(1, static_cast<qsizetype>(room / out.lineHeight));
    if (out.lines.size() > fitting) {
        const QString rest = QStringList(out.lines.begin() + fitting - 1, out.lines.end()).join(QLatin1Char(' '));
        out.lines.resize(fitting);
        out.lines.back() = QFontMetricsF(out.font, &device).elidedText(rest, Qt::ElideRight, page.width());
    }
    return out;
}

}  // namespace

void OutputCommands::Print() {
    QPrinter printer(QPrinter::HighResolution);
    // The print dialog proposes a PDF file of this name.
    printer.setDocName(ProposedName(context_));
    if (!context_.dialogs().SetUpPrinter(printer)) return;
    context_.Run([&] {
        const Engine& engine = context_.engine();
        QPainter p;
        if (!p.begin(&printer)) {
            context_.dialogs().Message(tr("印刷を始められません。"));
            return;
        }
        // Clear of the printer's unprintable edges and of the paper's, so
        // that no printer cuts off a line of the grid.
        const QRectF page = PrintableArea(printer);
        QStringList heading;
        if (!context_.memo().isEmpty()) heading << context_.memo();
        if (!context_.fileName().isEmpty()) heading << context_.fileName();
        if (!engine.XMode()) heading << tr("ﾍﾞｰｼｯｸ");
        else heading << tr("X（対角線あり）");
        const PrintHeading top = LayOutHeading(heading.join(tr("　")), page, printer);
        p.setFont(top.font);
        double y = page.top();
        for (const QString& line : top.lines) {
            p.drawText(QRectF(page.left(), y, page.width(), top.lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += top.lineHeight;
        }
        // The grid as large as the rest of the page allows, in text and
        // lines at the printer's own resolution: the step on show, with the
        // hint's marks while they are on show, as the saved picture has it.
        const double gap = page.height() / 50.0;
        const QRectF room(page.left(), y + gap, page.width(), page.bottom() - y - gap);
        context_.view().PaintGrid(p, room, GridContent::OnPaper);
        p.end();
    });
}

void OutputCommands::SaveImage() {
    const FileDialogSpec spec{tr("画像を保存します。"),
                              {tr("PNG File(*.png)")},
                              QStringLiteral("png"),
                              QDir::currentPath(),
                              ProposedName(context_) + QStringLiteral(".png")};
    const auto path = context_.dialogs().SaveFileName(spec);
    if (!path) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The grid without the palette, at the screen's ratio; with what a
    // printout of it has (the hint's marks while they are on show, never
    // the red frame).
    context_.view().GridPicture(context_.mainWindow()->devicePixelRatioF(), GridContent::OnPaper).save(&buffer, "PNG");
    UserText error;
    if (!ReplaceFile(QFile::encodeName(*path).toStdString(), std::string_view(png.constData(), png.size()), &error))
        context_.dialogs().Message(tr("「%1」に保存できません。\n%2").arg(*path, Translated(error)));
}

}  // namespace masume
