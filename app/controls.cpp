#include "app/controls.h"

#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace masume {

void BoardImage::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (view_) {
        // A window moved to a screen of another ratio, or a ratio changed.
        if (view_->devicePixelRatio() != devicePixelRatioF()) view_->setDevicePixelRatio(devicePixelRatioF());
        view_->PaintSurface(p, e->rect());
        if (focusShown_) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(view_->GridArea().adjusted(-3, -3, 2, 2));
        }
    }
    emit painted();
}

void BoardImage::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    ShowFocus(e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
              e->reason() == Qt::ShortcutFocusReason);
}

void BoardImage::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    ShowFocus(false);
}

void BoardImage::ShowFocus(bool on) {
    if (focusShown_ == on) return;
    focusShown_ = on;
    update();
}

bool BoardImage::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && view_) {
        const auto* help = static_cast<QHelpEvent*>(e);
        // The view is asked in widget coordinates, while the tip is placed in screen coordinates.
        // An empty answer hides a tip left from another cell.
        const QString tip = view_->ToolTipAt(help->pos());
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(e);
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

// Qt passes the class name with its namespace, so renaming or moving BoardImage needs the same
// change here. A null result leaves the object to other factories.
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
