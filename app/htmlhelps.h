// Help.  At start the module looks for its viewer and keeps what it found:
// a CHM reader (xchm or kchmviewer) on the PATH, and the program's own help
// document, which is built into the executable.  HtmlHelpCall shows the file
// named by data: a CHM file that exists goes to the CHM reader, started with
// the path as its one argument and never through a shell; otherwise the own
// help document is shown in a help window.
#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace masume {

class HTMLHelps {
public:
    // Starts a program detached with its arguments; true when it started.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    // Looks for the CHM reader in the folders of searchPath (as PATH).
    explicit HTMLHelps(const QString& searchPath, bool ownHelp = true);
    ~HTMLHelps();

    // The CHM reader found at start, or empty.
    const QString& chmReader() const { return chmReader_; }
    void setStarter(Starter starter) { starter_ = std::move(starter); }

    // Shows help; returns 0 when there is no viewer, otherwise a nonzero
    // handle.  file and command are kept from the call's Windows shape and
    // are not used.
    quintptr HtmlHelpCall(QWidget* window, const QString& file, quint32 command, const QString& data);

    // The help window, once it has been shown.
    QTextBrowser* helpWindow() const { return helpWindow_; }

private:
    QString chmReader_;
    bool ownHelp_;
    Starter starter_;
    QPointer<QTextBrowser> helpWindow_;
};

}  // namespace masume
