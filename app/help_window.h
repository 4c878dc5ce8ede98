// Help.  At start it looks for a CHM reader (xchm or kchmviewer) on the
// PATH and keeps what it found.  Show presents the help file named by its
// path: a CHM file that exists goes to the CHM reader, started with the path
// as its one argument and never through a shell; otherwise the program's own
// help document, built into the executable, is shown in a window beside the
// main window.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <functional>

class QWidget;

namespace masume {

class HelpWindow {
public:
    // Starts a program detached with its arguments; true when it started.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    // Looks for the CHM reader in the folders of searchPath (as PATH).
    // ownHelp: whether the built-in help document may be shown.
    explicit HelpWindow(const QString& searchPath, bool ownHelp = true);
    ~HelpWindow();

    // The CHM reader found at start, or empty.
    const QString& chmReader() const { return chmReader_; }
    void setStarter(Starter starter) { starter_ = std::move(starter); }

    // Shows help beside `window` (through showBeside, where given, which
    // knows the other windows beside it); false when there is nothing to
    // show it with.
    using ShowBeside = std::function<void(QWidget* window, QSize wanted)>;
    bool Show(QWidget* window, const QString& chmFile, const ShowBeside& showBeside = {});

    // The window of the own help document, once it has been shown.
    QTextBrowser* browser() const { return browser_; }

private:
    QString chmReader_;
    bool ownHelp_;
    Starter starter_;
    QPointer<QTextBrowser> browser_;
};

}  // namespace masume
