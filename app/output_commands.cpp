#include "app/output_commands.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include "app/dialogs.h"
#include "app/translation.h"
#include "engine/engine.h"
#include "files/file_io.h"
#include "view/board_view.h"
#include "view/fonts.h"

namespace masume {

namespace {

// What a printout or a picture is called at first: after the puzzle's file,
// else its memo, else the program.  Characters a file name cannot hold
// become blanks.
QString ProposedName(const CommandContext& context) {
    QString name = QFileInfo(context.fileName()).completeBaseName();
    if (name.isEmpty()) name = context.memo().trimmed();
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    name = name.simplified().left(60);
    return name.isEmpty() ? QStringLiteral("Masume") : name;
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
        const QRect page = p.viewport();
        QStringList heading;
        if (!context_.memo().isEmpty()) heading << context_.memo();
        if (!context_.fileName().isEmpty()) heading << context_.fileName();
        if (!engine.XMode()) heading << tr("ﾍﾞｰｼｯｸ");
        else heading << tr("X（対角線あり）");
        QFont font = UiFont(12, true);
        font.setPointSizeF(12);
        p.setFont(font);
        const QRect headingBox(page.left(), page.top(), page.width(), page.height() / 12);
        p.drawText(headingBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, heading.join(tr("　")));
        // The grid of the step on show (without frame, marks or highlight), as
        // large as the rest of the page allows, in text and lines at the
        // printer's own resolution.
        const QRectF room(page.left(), headingBox.bottom() + page.height() / 50.0, page.width(),
                          page.bottom() - headingBox.bottom() - page.height() / 50.0);
        context_.view().PaintGrid(p, room, GridContent::StepOnly);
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
    // The grid as on screen, without the palette, at the screen's ratio.
    context_.view().GridPicture(context_.mainWindow()->devicePixelRatioF()).save(&buffer, "PNG");
    UserText error;
    if (!ReplaceFile(QFile::encodeName(*path).toStdString(), std::string_view(png.constData(), png.size()), &error))
        context_.dialogs().Message(tr("「%1」に保存できません。\n%2").arg(*path, Translated(error)));
}

}  // namespace masume
