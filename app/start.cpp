#include "app/start.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "app/dialogs.h"
#include "app/htmlhelps.h"
#include "app/qmat.h"
#include "app/qversion.h"
#include "app/setcolor.h"

namespace masume {

int RunMasume(int argc, char** argv, const std::function<void(TForm1&)>& shown) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Masume"));
    // Japanese texts on the standard buttons of message boxes and file dialogs.
    QTranslator qtJapanese;
    if (qtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtJapanese);

    // Help first: it looks for its viewer before any window exists.
    HTMLHelps helps(qEnvironmentVariable("PATH"));

    QtDialogs dialogs;
    TForm1 Form1(dialogs, QGuiApplication::primaryScreen()->size().height());
    dialogs.setParent(&Form1);
    const auto refresh = [&Form1] { Form1.RequestRefresh(); };
    TForm2 Form2(refresh, &Form1);
    TForm3 Form3(Form1.view().colors(), refresh, &Form1);
    Form1.setSecondaryWindows(&Form2, &Form3, &helps);
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(&Form1, &TForm1::closed, &app, &QCoreApplication::quit);
    if (shown) shown(Form1);
    // `Masume FILE`: a file given on the command line (as a desktop's file
    // manager passes it) opens once the window is up.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) Form1.OpenAtStart(args.at(1));
    Form1.show();
    return app.exec();
}

}  // namespace masume
