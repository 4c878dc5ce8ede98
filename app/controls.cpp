#include "app/controls.h"

#include <QPainter>

namespace masume {

void BoardImage::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (surface_) p.drawImage(e->rect().topLeft(), *surface_, e->rect());
    emit painted();
}

}  // namespace masume
