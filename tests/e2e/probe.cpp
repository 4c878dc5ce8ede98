// Reads a screenshot for the end-to-end tests.
//
//   probe origin SHOT             where the board image's top-left corner is
//                                 on the screen ("X Y"), found by the top box
//                                 line of the grid; "none" if no board shows
//   probe count SHOT X Y W H RGB  how many pixels of colour RGB (rrggbb) lie
//                                 in the rectangle
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <cstring>

namespace {

bool Black(const QImage& img, int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == 0; }

int Origin(const QImage& img) {
    // The top box line: a black run from x = 51 to 503 of the surface, with
    // the grey outline of the grid left and right of it.
    for (int y = 0; y < img.height(); ++y) {
        int run = 0;
        for (int x = 0; x < img.width(); ++x) {
            if (Black(img, x, y)) {
                ++run;
                continue;
            }
            if (run == 453 && x - 454 >= 0 && !Black(img, x - 454, y)) {
                std::printf("%d %d\n", x - 453 - 51, y - 5);
                return 0;
            }
            run = 0;
        }
    }
    std::printf("none\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    const QImage img = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (img.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    if (std::strcmp(argv[1], "origin") == 0) return Origin(img);
    if (std::strcmp(argv[1], "count") == 0 && argc == 8) {
        const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]);
        const int w = std::atoi(argv[5]), h = std::atoi(argv[6]);
        const QRgb want = QColor(QString::fromLatin1("#") + QString::fromLatin1(argv[7])).rgb() & 0xFFFFFF;
        int n = 0;
        for (int y = y0; y < y0 + h && y < img.height(); ++y)
            for (int x = x0; x < x0 + w && x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == want;
        std::printf("%d\n", n);
        return 0;
    }
    return 2;
}
