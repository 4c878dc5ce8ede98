// The program as bench/startup.sh measures it: it ends as soon as the window
// is first painted ("window") or the first board is drawn after the start-up
// tick (otherwise), and prints the peak memory.
#include <QApplication>
#include <QTimer>
#include <cstring>

#include "app/main_window.h"
#include "app/start.h"
#include "bench/peak_memory.h"

int main(int argc, char** argv) {
    const bool windowOnly = argc > 1 && std::strcmp(argv[1], "window") == 0;
    // The probe's own argument is no file for the program to open.
    int programArgc = 1;
    return masume::RunMasume(programArgc, argv, [windowOnly](masume::MainWindow& form) {
        auto* image = form.findChild<masume::BoardImage*>(QStringLiteral("Image1"));
        auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
        QObject::connect(image, &masume::BoardImage::painted, &form, [timer, windowOnly] {
            if (windowOnly || !timer->isActive()) {
                PrintPeakMemory();
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        });
    });
}
