#include "app/button_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace masume {

QIcon ButtonIcon(ButtonPicture picture) {
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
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
    p.end();
    return QIcon(pm);
}

}  // namespace masume
