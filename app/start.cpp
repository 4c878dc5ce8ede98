#include "app/start.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "app/colour_dialog.h"
#include "app/dialogs.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/version_dialog.h"

namespace masume {

int RunMasume(int argc, char** argv, const std::function<void(MainWindow&)>& shown) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Masume"));
    // Japanese texts on the standard buttons of message boxes and file dialogs.
    QTranslator qtJapanese;
    if (qtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtJapanese);

    // Help first: it looks for its viewer before any window exists.
    HelpWindow help(qEnvironmentVariable("PATH"));

    QtDialogs dialogs;
    MainWindow window(dialogs, QGuiApplication::primaryScreen()->size().height());
    dialogs.setParent(&window);
    const auto refresh = [&window] { window.RequestRefresh(); };
    VersionDialog versionDialog(refresh, &window);
    ColourDialog colourDialog(window.view().colors(), refresh, &window);
    window.setSecondaryWindows(&versionDialog, &colourDialog, &help);
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(&window, &MainWindow::closed, &app, &QCoreApplication::quit);
    if (shown) shown(window);
    // `Masume FILE`: a file given on the command line (as a desktop's file
    // manager passes it) opens once the window is up.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) window.OpenAtStart(args.at(1));
    window.show();
    return app.exec();
}

}  // namespace masume
