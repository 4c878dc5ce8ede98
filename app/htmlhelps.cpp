/*
 * Shows help through an outside CHM reader or a browser window of its own, and answers with a
 * number that tells whether it could. The reader is looked up once, in the constructor; the
 * browser is made at the first call that needs it and kept.
 */
#include "app/htmlhelps.h"

#include "app/window_geometry.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextBrowser>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace masume {

HTMLHelps::HTMLHelps(const QString& searchPath, bool ownHelp) : ownHelp_(ownHelp) {
    InitHelpResource();
    for (const QString& name : {QStringLiteral("xchm"), QStringLiteral("kchmviewer")}) {
        for (const QString& folder : searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QFileInfo candidate(QDir(folder), name);
            if (candidate.isFile() && candidate.isExecutable()) {
                chmReader_ = candidate.absoluteFilePath();
                // Leaves only the folder loop; the test after it ends the search over names.
                break;
            }
        }
        if (!chmReader_.isEmpty()) break;
    }
    starter_ = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

// Deletes the parentless window; a null QPointer is harmless here.
HTMLHelps::~HTMLHelps() { delete helpWindow_; }

quintptr HTMLHelps::HtmlHelpCall(QWidget* window, const QString& /*file*/, quint32 /*command*/, const QString& data) {
    if (chmReader_.isEmpty() && !ownHelp_) return 0;
    // The reader gives no window handle, so a plain 1 stands for success.
    if (!chmReader_.isEmpty() && QFileInfo(data).isFile() && starter_(chmReader_, {data})) return 1;
    if (!ownHelp_) return 0;

    if (!helpWindow_) {
        helpWindow_ = new QTextBrowser;
        helpWindow_->setObjectName(QStringLiteral("HelpWindow"));
        helpWindow_->setWindowTitle(QStringLiteral("マスメ（数独）の説明"));
        helpWindow_->setAccessibleName(QStringLiteral("説明"));
        helpWindow_->setSource(QUrl(QStringLiteral("qrc:/help/masume.html")));
        // Placed only when made, so later calls leave the window where the user moved it.
        PlaceBeside(helpWindow_, window, QSize(560, 640));
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
    return static_cast<quintptr>(helpWindow_->winId());
}

}  // namespace masume
