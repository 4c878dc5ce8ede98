// Two controls of the main window that act on the mouse press itself.
#pragma once

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QContextMenuEvent>
#include <QWidget>
#include <functional>

#include "view/board_view.h"

namespace masume {

// "進": acts on a mouse press only, with the button that was pressed.  It has
// no click action, so the keyboard cannot press it.
class StepButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void mousePressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* e) override { emit mousePressed(e->button()); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void keyPressEvent(QKeyEvent* e) override { QWidget::keyPressEvent(e); }
    void keyReleaseEvent(QKeyEvent* e) override { QWidget::keyReleaseEvent(e); }
};

// The board image: shows the board view's retained surface from its
// top-left corner, at the screen's device pixel ratio (the view draws the
// surface anew at that ratio, so digits and lines are sharp on any screen),
// and passes presses and releases on with positions in layout pixels.  A
// release goes to the image that saw the press, even off it, so its position
// may be negative or beyond the surface.  Resting the pointer on a cell
// shows its name and candidates as a tooltip.
class BoardImage : public QWidget {
    Q_OBJECT
public:
    explicit BoardImage(QWidget* parent = nullptr) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void setView(BoardView* view) { view_ = view; }
    // What assistive technology reads as the board's value: the board on
    // show as text.
    void setDescriber(std::function<QString()> describe) { describe_ = std::move(describe); }
    QString Description() const { return describe_ ? describe_() : QString(); }
    // Keys while the board has the focus; the handler says whether a key was
    // the board's.
    void setKeyHandler(std::function<bool(QKeyEvent*)> handler) { keys_ = std::move(handler); }

signals:
    void pressed(QMouseEvent* e);
    void released(QMouseEvent* e);
    // A context menu asked for at a position (a right click, or the menu key).
    void menuAsked(QPoint at, bool byKeyboard);
    void painted();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override {
        ShowFocus(false);
        emit pressed(e);
    }
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override { emit released(e); }
    void contextMenuEvent(QContextMenuEvent* e) override {
        emit menuAsked(e->pos(), e->reason() == QContextMenuEvent::Keyboard);
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (keys_ && keys_(e)) e->accept();
        else QWidget::keyPressEvent(e);
    }

private:
    // The outline round the grid that says the board has the keyboard's
    // focus: shown when the focus came by the keyboard (Tab), as a user who
    // tabs needs to see where it went; not at start or after a click, where
    // the board looks as it always did.
    void ShowFocus(bool on);

    BoardView* view_ = nullptr;
    bool focusShown_ = false;
    std::function<QString()> describe_;
    std::function<bool(QKeyEvent*)> keys_;
};

// Makes assistive technology read the board image's text (once per program).
void InstallBoardAccessibility();

}  // namespace masume
