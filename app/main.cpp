// Masume: start the application, create the main window and run.
#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "app/dialogs.h"
#include "app/qmat.h"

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

    masume::QtDialogs dialogs;
    masume::TForm1 Form1(dialogs, QGuiApplication::primaryScreen()->size().height());
    dialogs.setParent(&Form1);
#ifdef MASUME_STARTUP_PROBE
    QuitAfterFirstBoard(Form1, argc > 1 && std::strcmp(argv[1], "window") == 0);
#endif
    Form1.show();
    return app.exec();
}
