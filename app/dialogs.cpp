#include "app/dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace masume {

void QtDialogs::Message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Masume"), text, QMessageBox::Ok, parent_);
    box.setAccessibleName(QStringLiteral("Masume"));
    box.exec();
}

void QtDialogs::ErrorReport(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Masume"), text, QMessageBox::Ok, parent_);
    box.exec();
}

void QtDialogs::Beep() { QApplication::beep(); }

}  // namespace masume
