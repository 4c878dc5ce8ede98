// The four file commands of the main window: open and save a problem file
// (.mzd) and a step file (.mzt).
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/memo_line.h"
#include "app/qmat.h"
#include "files/codepage.h"
#include "files/file_io.h"
#include "files/puzzle_files.h"

namespace masume {

namespace {

QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString Text(const std::string& utf8) { return QString::fromUtf8(utf8); }

}  // namespace

FileDialogSpec TForm1::Spec(const char* title, const char* suffix, const QString& proposed) const {
    const QString s = QString::fromLatin1(suffix);
    return FileDialogSpec{QString::fromUtf8(title),
                          {QStringLiteral("Data File(*.%1)").arg(s), QStringLiteral("All File(*.*)")},
                          s,
                          QDir::currentPath(),
                          proposed};
}

void TForm1::RefuseFile(const QString& path, int line, const QString& what) {
    QString text = QStringLiteral("「%1」を開けません。\n").arg(path);
    if (line > 0) text += QStringLiteral("%1 行目：").arg(line);
    dialogs_.Message(text + what);
}

// The whole file is read and checked before the work is touched; a file that
// cannot be read or is damaged is refused and the work stays as it was.
template <typename Record, typename Read>
void TForm1::OpenChecked(const FileDialogSpec& spec, QString& fileName, Read read,
                         const std::function<void(const Record&)>& take) {
    const auto path = dialogs_.OpenFileName(spec);
    if (!path) {
        Run([this] { engine_->OpenCancelled(); });
        return;
    }
    OpenPath<Record>(*path, fileName, read, take);
}

template <typename Record, typename Read>
void TForm1::OpenPath(const QString& path, QString& fileName, Read read,
                      const std::function<void(const Record&)>& take) {
    const auto result = read(Local(path));
    if (const auto* e = std::get_if<FileError>(&result)) {
        RefuseFile(path, e->line, Text(e->what));
        return;
    }
    fileName = NameOf(path);
    Run([&] {
        take(std::get<Record>(result));
        Edit2->setText(fileName);
    });
}

// Saving acts only while "進" is enabled; the old file is replaced only once
// the new one is complete.  The step on show is redrawn in every case.
void TForm1::SaveChecked(const FileDialogSpec& spec, bool showFullPath,
                         const std::function<std::string(const std::string& memoCp932)>& build) {
    if (engine_->IsEnabled(Command::Step)) {
        const auto path = dialogs_.SaveFileName(spec);
        const auto memo = Utf8ToCp932(Edit3->text().toStdString());
        std::string error;
        if (!path) {
            engine_->ReportCancelled();
        } else if (!memo) {
            dialogs_.Message(QStringLiteral("メモにファイルへ書けない文字があります。"
                                            "「%1」は保存しませんでした。")
                                 .arg(*path));
        } else if (!ReplaceFile(Local(*path), build(*memo), &error)) {
            dialogs_.Message(QStringLiteral("「%1」に保存できません。\n%2").arg(*path, Text(error)));
        } else {
            Edit2->setText(showFullPath ? *path : NameOf(*path));
        }
    }
    Run([this] { engine_->ShowStep(engine_->CurStep()); });
}

void TForm1::TakeProblemFile(const Problem& problem) {
    (problem.xMode ? RadioButton2 : RadioButton1)->setChecked(true);
    engine_->TakeProblem(problem.cells);
    Edit3->setText(MemoLine(Text(problem.memo)));
}

void TForm1::TakeStepFile(const StepRecord& record) {
    (record.xMode ? RadioButton2 : RadioButton1)->setChecked(true);
    engine_->TakeRecord(record.steps);
    Edit3->setText(MemoLine(Text(record.memo)));
}

void TForm1::OpenFile1() {
    OpenChecked<Problem>(Spec("Dataを読み込みます。", "mzd", QString()), DataFileName_, OpenProblemFile,
                         [this](const Problem& problem) { TakeProblemFile(problem); });
}

void TForm1::Savefile1() {
    SaveChecked(Spec("Dataを保存します。", "mzd", DataFileName_), false, [this](const std::string& memo) {
        return WriteProblemFile(engine_->BoardValues(), RadioButton2->isChecked(), memo);
    });
}

void TForm1::OpenFile2() {
    OpenChecked<StepRecord>(Spec("手順Dataを読み込みます。", "mzt", QString()), StepFileName_, OpenStepFile,
                            [this](const StepRecord& record) { TakeStepFile(record); });
}

void TForm1::OpenProblemPath(const QString& path) {
    OpenPath<Problem>(path, DataFileName_, OpenProblemFile, [this](const Problem& p) { TakeProblemFile(p); });
}

void TForm1::OpenStepPath(const QString& path) {
    OpenPath<StepRecord>(path, StepFileName_, OpenStepFile, [this](const StepRecord& r) { TakeStepFile(r); });
}

void TForm1::Savefile2() {
    SaveChecked(Spec("手順Dataを保存します。", "mzt", StepFileName_), true, [this](const std::string& memo) {
        return WriteStepFile(engine_->RecordToStepOnShow(), RadioButton2->isChecked(), memo);
    });
}

}  // namespace masume
