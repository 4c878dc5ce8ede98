// The four file commands of the main window: open and save a problem file
// (.mzd) and a step file (.mzt).
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
                          s, QDir::currentPath(), proposed};
}

void TForm1::RefuseFile(const QString& path, int line, const QString& what) {
    QString text = QStringLiteral("「%1」を開けません。\n").arg(path);
    if (line > 0) text += QStringLiteral("%1 行目：").arg(line);
    dialogs_.Message(text + what);
}

std::optional<std::string> TForm1::ReadChecked(const QString& path) {
    std::string error;
    auto bytes = ReadWholeFile(Local(path), &error);
    if (!bytes) RefuseFile(path, 0, Text(error));
    return bytes;
}

bool TForm1::WriteChecked(const QString& path, const std::function<std::string(const std::string&)>& build) {
    const auto memo = Utf8ToCp932(Edit3->text().toStdString());
    if (!memo) {
        dialogs_.Message(QStringLiteral("メモにファイルへ書けない文字があります。"
                                        "「%1」は保存しませんでした。")
                             .arg(path));
        return false;
    }
    std::string error;
    if (!ReplaceFile(Local(path), build(*memo), &error)) {
        dialogs_.Message(QStringLiteral("「%1」に保存できません。\n%2").arg(path, Text(error)));
        return false;
    }
    return true;
}

void TForm1::OpenFile1() {
    const auto path = dialogs_.OpenFileName(Spec("Dataを読み込みます。", "mzd", QString()));
    if (!path) {
        Run([this] { engine_->OpenCancelled(); });
        return;
    }
    const auto bytes = ReadChecked(*path);
    if (!bytes) return;
    const auto read = ReadProblemFile(*bytes);
    if (const auto* e = std::get_if<FileError>(&read)) {
        RefuseFile(*path, e->line, Text(e->what));
        return;
    }
    const Problem& problem = std::get<Problem>(read);
    DataFileName = NameOf(*path);
    Run([&] {
        (problem.xMode ? RadioButton2 : RadioButton1)->setChecked(true);
        engine_->TakeProblem(problem.cells);
        Edit3->setText(Text(problem.memo));
        Edit2->setText(DataFileName);
    });
}

void TForm1::Savefile1() {
    if (engine_->IsEnabled(Command::Step)) {
        const auto path = dialogs_.SaveFileName(Spec("Dataを保存します。", "mzd", DataFileName));
        if (!path) {
            engine_->ReportCancelled();
        } else if (WriteChecked(*path, [this](const std::string& memo) {
                       return WriteProblemFile(engine_->BoardValues(), RadioButton2->isChecked(), memo);
                   })) {
            Edit2->setText(NameOf(*path));
        }
    }
    Run([this] { engine_->ShowStep(engine_->CurStep); });
}

void TForm1::OpenFile2() {
    const auto path = dialogs_.OpenFileName(Spec("手順Dataを読み込みます。", "mzt", QString()));
    if (!path) {
        Run([this] { engine_->OpenCancelled(); });
        return;
    }
    const auto bytes = ReadChecked(*path);
    if (!bytes) return;
    const auto read = ReadStepFile(*bytes);
    if (const auto* e = std::get_if<FileError>(&read)) {
        RefuseFile(*path, e->line, Text(e->what));
        return;
    }
    const StepRecord& record = std::get<StepRecord>(read);
    StepFileName = NameOf(*path);
    Run([&] {
        (record.xMode ? RadioButton2 : RadioButton1)->setChecked(true);
        engine_->TakeRecord(record.steps);
        Edit3->setText(Text(record.memo));
        Edit2->setText(StepFileName);
    });
}

void TForm1::Savefile2() {
    if (engine_->IsEnabled(Command::Step)) {
        const auto path = dialogs_.SaveFileName(Spec("手順Dataを保存します。", "mzt", StepFileName));
        if (!path) {
            engine_->ReportCancelled();
        } else if (WriteChecked(*path, [this](const std::string& memo) {
                       return WriteStepFile(engine_->RecordToStepOnShow(), RadioButton2->isChecked(), memo);
                   })) {
            Edit2->setText(*path);
        }
    }
    Run([this] { engine_->ShowStep(engine_->CurStep); });
}

}  // namespace masume
