// The modal side of the program: message boxes, the error report and the
// beep.  The window asks through this seam so that tests can answer.
#pragma once

#include <QString>

class QWidget;

namespace masume {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal box with the text and an OK button, titled "Masume".
    virtual void Message(const QString& text) = 0;
    // The report of a failure inside a command; the program goes on.
    virtual void ErrorReport(const QString& text) = 0;
    virtual void Beep() = 0;
};

// Real message boxes and the desktop's bell.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void Message(const QString& text) override;
    void ErrorReport(const QString& text) override;
    void Beep() override;

private:
    QWidget* parent_;
};

}  // namespace masume
