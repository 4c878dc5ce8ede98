// The program as bench/startup.sh measures it: it ends as soon as the window
// is first painted ("window") or the first board is drawn after the start-up
// tick (otherwise), and prints the peak memory.
#include <QApplication>
#include <QTimer>
#include <cstring>

#include "app/main_window.h"
#include "app/object_names.h"
#include "app/start.h"
#include "bench/peak_memory.h"

int main(int argc, char** argv) {
    const bool windowOnly = argc > 1 && std::strcmp(argv[1], "window") == 0;
    // The probe's own argument is no file for the program to open.
    int programArgc = 1;
    return masume::RunMasume(programArgc, argv, [windowOnly](masume::MainWindow& window) {
        namespace names = masume::object_names;
        auto* board = window.findChild<masume::BoardImage*>(QString::fromLatin1(names::kBoard));
        auto* timer = window.findChild<QTimer*>(QString::fromLatin1(names::kRefreshTimer));
        QObject::connect(board, &masume::BoardImage::painted, &window, [timer, windowOnly] {
            if (windowOnly || !timer->isActive()) {
                PrintPeakMemory();
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        });
    });
}
