#include "app/controls.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace masume {

void BoardImage::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (surface_) p.drawImage(e->rect().topLeft(), *surface_, e->rect());
    emit painted();
}

namespace {

// The board is a picture; its value is the board on show as text.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardImage* board) : QAccessibleWidget(board, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return static_cast<const BoardImage*>(widget())->Description();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("masume::BoardImage") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<BoardImage*>(object));
    return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace masume
