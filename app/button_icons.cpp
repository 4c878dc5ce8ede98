#include "app/button_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace masume {

namespace {

// The pictures are designed on a square of 14 pixels.
constexpr int kDesign = 14;

void PaintPicture(QPainter& p, ButtonPicture picture) {
    p.setRenderHint(QPainter::Antialiasing);
    auto pen = [&](QColor c, qreal w) { p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); };
    auto triangle = [&](int left, int right, QColor c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(QPolygon({QPoint(left, 2), QPoint(right, 7), QPoint(left, 12)}));
    };
    switch (picture) {
        case ButtonPicture::Quit:
            pen(QColor(200, 0, 0), 2.2);
            p.drawLine(3, 3, 11, 11);
            p.drawLine(11, 3, 3, 11);
            break;
        case ButtonPicture::Clear:
            pen(QColor(90, 90, 90), 1.5);
            p.drawRect(2, 2, 10, 10);
            break;
        case ButtonPicture::Confirm:
            pen(QColor(0, 128, 0), 2.2);
            p.drawPolyline(QPolygon({QPoint(2, 7), QPoint(5, 11), QPoint(12, 3)}));
            break;
        case ButtonPicture::Check:
            pen(QColor(0, 0, 200), 2);
            p.drawEllipse(2, 2, 10, 10);
            break;
        case ButtonPicture::Save:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 128));
            p.drawRect(1, 1, 12, 12);
            p.setBrush(Qt::white);
            p.drawRect(4, 2, 6, 4);
            break;
        case ButtonPicture::Open:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 160, 40));
            p.drawRect(1, 4, 12, 9);
            p.drawRect(1, 2, 5, 3);
            break;
        case ButtonPicture::First:
            p.fillRect(2, 2, 2, 10, Qt::black);
            triangle(12, 5, Qt::black);
            break;
        case ButtonPicture::Back: triangle(11, 3, Qt::black); break;
        case ButtonPicture::Step: triangle(3, 11, Qt::black); break;
    }
}

// Draws a picture anew for every size and device pixel ratio it is asked
// for, so that a button's picture is as sharp as the screen: 14 device
// pixels at a ratio of 1, 28 at 2, the same design at 1.5.  Smaller buttons
// get it smaller; larger ones get it at its size, centred.
class ButtonIconEngine : public QIconEngine {
public:
    explicit ButtonIconEngine(ButtonPicture picture) : picture_(picture) {}

    QIconEngine* clone() const override { return new ButtonIconEngine(picture_); }
    QString key() const override { return QStringLiteral("masume-button"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size.boundedTo(QSize(kDesign, kDesign));
    }

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = p->device()->devicePixelRatio();
        QPixmap pm = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        pm.setDevicePixelRatio(ratio);
        p->drawPixmap(rect.topLeft(), pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(actualSize(size, mode, state), mode, state, 1);
    }

    // size: device pixels (the logical size times the ratio), as QIcon asks.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        const qreal side = std::min({kDesign * scale, qreal(size.width()), qreal(size.height())});
        {
            QPainter p(&pm);
            p.translate((size.width() - side) / 2, (size.height() - side) / 2);
            p.scale(side / kDesign, side / kDesign);
            PaintPicture(p, picture_);
        }
        // Disabled and selected buttons show the style's version, as they
        // do for any icon.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        return pm;
    }

private:
    ButtonPicture picture_;
};

}  // namespace

QIcon ButtonIcon(ButtonPicture picture) { return QIcon(new ButtonIconEngine(picture)); }

}  // namespace masume
