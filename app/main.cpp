// Masume: start the application, create the main window and run.
#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "app/dialogs.h"
#include "app/qmat.h"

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
    Form1.show();
    return app.exec();
}
