#include "app/help_window.h"

#include "app/window_geometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QProcess>
#include <QShortcut>
#include <QTextBrowser>

// Stands outside the namespace because Q_INIT_RESOURCE does not work inside one.
static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace masume {

namespace {

constexpr QSize kHelpSize(560, 640);

// The help document in the language on show; a change of language shows
// that language's page.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser() { Retranslate(); }

protected:
    void changeEvent(QEvent* e) override {
        QTextBrowser::changeEvent(e);
        if (e->type() == QEvent::LanguageChange) Retranslate();
    }

private:
    void Retranslate() {
        setWindowTitle(QCoreApplication::translate("HelpWindow", "マスメ（数独）の説明"));
        setAccessibleName(QCoreApplication::translate("HelpWindow", "説明"));
        //: The help page built into the program for this language.
        setSource(QUrl(QCoreApplication::translate("HelpWindow", "qrc:/help/masume.html")));
    }
};

}  // namespace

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

bool HelpWindow::Show(QWidget* window, const QString& chmFile, const ShowBeside& showBeside) {
    if (!chmReader_.isEmpty() && QFileInfo(chmFile).isFile() && starter_(chmReader_, {chmFile})) return true;
    if (!ownHelp_) return false;

    if (!browser_) {
        browser_ = new HelpBrowser;
        browser_->setObjectName(QStringLiteral("HelpWindow"));
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), browser_);
        QObject::connect(escape, &QShortcut::activated, browser_, &QWidget::close);
    }
    if (showBeside) {
        showBeside(browser_, kHelpSize);
    } else {
        if (!browser_->isVisible()) PlaceBeside(browser_, window, kHelpSize);
        browser_->show();
        browser_->raise();
    }
    browser_->activateWindow();
    return true;
}

}  // namespace masume
