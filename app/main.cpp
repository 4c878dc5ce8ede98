// Masume: start the application, create the main window and run.
#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "app/dialogs.h"
#include "app/htmlhelps.h"
#include "app/qmat.h"
#include "app/qversion.h"
#include "app/setcolor.h"

#ifdef MASUME_STARTUP_PROBE
// Built for bench/startup.sh only: end as soon as the window is first
// painted ("window") or the first board is drawn after the start-up tick
// (otherwise), and print the peak memory.
#include <cstring>

#include "bench/peak_memory.h"
static void QuitAfterFirstBoard(masume::TForm1& form, bool windowOnly) {
    QObject::connect(form.Image1, &masume::BoardImage::painted, &form, [&form, windowOnly] {
        if (windowOnly || !form.Timer1->isActive()) {
            PrintPeakMemory();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    });
}
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Masume"));
    // Japanese texts on the standard buttons of message boxes and file dialogs.
    QTranslator qtJapanese;
    if (qtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtJapanese);

    // Help first: it looks for its viewer before any window exists.
    masume::HTMLHelps helps(qEnvironmentVariable("PATH"));

    masume::QtDialogs dialogs;
    masume::TForm1 Form1(dialogs, QGuiApplication::primaryScreen()->size().height());
    dialogs.setParent(&Form1);
    const auto refresh = [&Form1] { Form1.RequestRefresh(); };
    masume::TForm2 Form2(refresh, &Form1);
    masume::TForm3 Form3(Form1.view().colors(), refresh, &Form1);
    Form1.setSecondaryWindows(&Form2, &Form3, &helps);
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(&Form1, &masume::TForm1::closed, &app, &QCoreApplication::quit);
#ifdef MASUME_STARTUP_PROBE
    QuitAfterFirstBoard(Form1, argc > 1 && std::strcmp(argv[1], "window") == 0);
#endif
    Form1.show();
    return app.exec();
}
