// The yardstick for start-up: an empty Qt main window of the same size that
// ends as soon as it has been painted once.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QTimer>

#include "bench/peak_memory.h"

namespace {

class Empty : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* e) override {
        QMainWindow::paintEvent(e);
        if (!done_) {
            done_ = true;
            PrintPeakMemory();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Empty w;
    w.menuBar()->addMenu(QStringLiteral("File"));
    w.setFixedSize(514, 613);
    w.show();
    return app.exec();
}
