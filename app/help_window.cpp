/*
 * Chooses the means of showing help once, at construction, and uses it on each request. Show tries
 * the CHM reader first and falls back to a browser window, made on first need and then reused.
 */
#include "app/help_window.h"

#include "app/window_geometry.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QShortcut>
#include <QTextBrowser>

// Stands outside the namespace because Q_INIT_RESOURCE does not work inside one.
static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace masume {

HelpWindow::HelpWindow(const QString& searchPath, bool ownHelp) : ownHelp_(ownHelp) {
    InitHelpResource();
    // Names form the outer loop, so xchm in the last folder still wins over kchmviewer in the
    // first.
    for (const QString& name : {QStringLiteral("xchm"), QStringLiteral("kchmviewer")}) {
        for (const QString& folder : searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QFileInfo candidate(QDir(folder), name);
            if (candidate.isFile() && candidate.isExecutable()) {
                chmReader_ = candidate.absoluteFilePath();
                break;
            }
        }
        if (!chmReader_.isEmpty()) break;
    }
    starter_ = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

// The browser has no parent to delete it; the QPointer is null if it was never made.
HelpWindow::~HelpWindow() { delete browser_; }

bool HelpWindow::Show(QWidget* window, const QString& chmFile) {
    // A reader that fails to start falls through to the built-in document.
    if (!chmReader_.isEmpty() && QFileInfo(chmFile).isFile() && starter_(chmReader_, {chmFile})) return true;
    if (!ownHelp_) return false;

    if (!browser_) {
        browser_ = new QTextBrowser;
        browser_->setObjectName(QStringLiteral("HelpWindow"));
        browser_->setWindowTitle(QStringLiteral("マスメ（数独）の説明"));
        browser_->setAccessibleName(QStringLiteral("説明"));
        browser_->setSource(QUrl(QStringLiteral("qrc:/help/masume.html")));
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), browser_);
        // Closing only hides the window, so the next Show finds it again.
        QObject::connect(escape, &QShortcut::activated, browser_, &QWidget::close);
        PlaceBeside(browser_, window, QSize(560, 640));
    }
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
    return true;
}

}  // namespace masume
