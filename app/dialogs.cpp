#include "app/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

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

bool QtDialogs::Ask(const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Masume"), question, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::Beep() { QApplication::beep(); }

namespace {

void SetUp(QFileDialog& d, const FileDialogSpec& spec) {
    d.setWindowTitle(spec.title);
    d.setNameFilters(spec.filters);
    // first() must not be called on an empty list.
    if (!spec.filters.isEmpty()) d.selectNameFilter(spec.filters.first());
    d.setDefaultSuffix(spec.defaultSuffix);
    d.setDirectory(spec.directory);
}

}  // namespace

std::optional<QString> QtDialogs::OpenFileName(const FileDialogSpec& spec) {
    QFileDialog d(parent_);
    SetUp(d, spec);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    // Comes after SetUp has set the directory, so the remembered file is selected last.
    if (!lastOpened_.isEmpty()) d.selectFile(lastOpened_);
    // Cancelling returns before lastOpened_ is assigned, so the earlier path is offered again next
    // time.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    lastOpened_ = d.selectedFiles().first();
    return lastOpened_;
}

std::optional<QString> QtDialogs::SaveFileName(const FileDialogSpec& spec) {
    QFileDialog d(parent_);
    SetUp(d, spec);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::ReadOnly, false);
    if (!spec.proposedName.isEmpty()) d.selectFile(spec.proposedName);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    // The saved path is not remembered; the caller proposes a name for each save.
    return d.selectedFiles().first();
}

std::optional<PuzzleRequest> QtDialogs::AskNewPuzzle(const PuzzleRequest& preset) {
    NewPuzzleDialog d(preset, parent_);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.request();
}

std::optional<BookletRequest> QtDialogs::AskBooklet(const BookletRequest& preset) {
    BookletDialog d(preset, parent_);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.request();
}

bool QtDialogs::SetUpPrinter(QPrinter& printer) {
    QPrintDialog d(&printer, parent_);
    d.setWindowTitle(QCoreApplication::translate("QtDialogs", "印刷"));
    return d.exec() == QDialog::Accepted;
}

}  // namespace masume
