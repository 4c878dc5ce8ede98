#include "app/file_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/memo_line.h"
#include "app/translation.h"
#include "engine/engine.h"
#include "files/codepage.h"
#include "files/file_io.h"
#include "files/puzzle_files.h"

namespace masume {

namespace {

QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

FileDialogSpec Spec(const QString& title, const char* suffix, const QString& proposed) {
    const QString s = QString::fromLatin1(suffix);
    return FileDialogSpec{title,
                          {QCoreApplication::translate("FileCommands", "Data File(*.%1)").arg(s),
                           QCoreApplication::translate("FileCommands", "All File(*.*)")},
                          s,
                          QDir::currentPath(),
                          proposed};
}

}  // namespace

void RefuseFile(Dialogs& dialogs, const QString& path, int line, const QString& what) {
    QString text = QCoreApplication::translate("FileCommands", "「%1」を開けません。\n").arg(path);
    if (line > 0) text += QCoreApplication::translate("FileCommands", "%1 行目：").arg(line);
    dialogs.Message(text + what);
}

template <typename Record, typename Read>
void FileCommands::OpenChecked(const FileDialogSpec& spec, QString& fileName, Read read,
                               const std::function<void(const Record&)>& take) {
    const auto path = context_.dialogs().OpenFileName(spec);
    if (!path) {
        // A cancelled dialog is reported to the engine as well, and within Run like any other
        // command.
        context_.Run([this] { context_.engine().OpenCancelled(); });
        return;
    }
    OpenPath<Record>(*path, fileName, read, take);
}

template <typename Record, typename Read>
void FileCommands::OpenPath(const QString& path, QString& fileName, Read read,
                            const std::function<void(const Record&)>& take) {
    const auto result = read(Local(path));
    if (const auto* e = std::get_if<FileError>(&result)) {
        RefuseFile(context_.dialogs(), path, e->line, Translated(e->what));
        return;
    }
    fileName = NameOf(path);
    context_.Run([&] {
        take(std::get<Record>(result));
        context_.setFileName(fileName);
    });
}

// Saving acts only while "進" is enabled.  The step on show is redrawn in
// every case.
void FileCommands::SaveChecked(const FileDialogSpec& spec, bool showFullPath,
                               const std::function<std::string(const std::string& memoCp932)>& build) {
    Engine& engine = context_.engine();
    if (engine.IsEnabled(Command::Step)) {
        const auto path = context_.dialogs().SaveFileName(spec);
        const auto memo = Utf8ToCp932(context_.memo().toStdString());
        UserText error;
        if (!path) {
            engine.ReportCancelled();
        } else if (!memo) {
            context_.dialogs().Message(tr("メモにファイルへ書けない文字があります。"
                                          "「%1」は保存しませんでした。")
                                           .arg(*path));
        } else if (!ReplaceFile(Local(*path), build(*memo), &error)) {
            context_.dialogs().Message(tr("「%1」に保存できません。\n%2").arg(*path, Translated(error)));
        } else {
            context_.setFileName(showFullPath ? *path : NameOf(*path));
        }
    }
    context_.Run([&engine] { engine.ShowStep(engine.CurStep()); });
}

void FileCommands::TakeProblem(const Problem& problem) {
    context_.engine().TakeProblem(problem.cells, problem.xMode);
    context_.setMemo(MemoLine(Utf8(problem.memo)));
}

void FileCommands::TakeSteps(const StepRecord& record) {
    context_.engine().TakeRecord(record.steps, record.xMode);
    context_.setMemo(MemoLine(Utf8(record.memo)));
}

void FileCommands::OpenProblem() {
    OpenChecked<Problem>(Spec(tr("Dataを読み込みます。"), "mzd", QString()), problemFileName_, OpenProblemFile,
                         [this](const Problem& problem) { TakeProblem(problem); });
}

void FileCommands::SaveProblem() {
    SaveChecked(Spec(tr("Dataを保存します。"), "mzd", problemFileName_), false, [this](const std::string& memo) {
        const Engine& engine = context_.engine();
        return WriteProblemFile(engine.BoardValues(), engine.XMode(), memo);
    });
}

void FileCommands::OpenSteps() {
    OpenChecked<StepRecord>(Spec(tr("手順Dataを読み込みます。"), "mzt", QString()), stepsFileName_, OpenStepFile,
                            [this](const StepRecord& record) { TakeSteps(record); });
}

void FileCommands::SaveSteps() {
    SaveChecked(Spec(tr("手順Dataを保存します。"), "mzt", stepsFileName_), true, [this](const std::string& memo) {
        const Engine& engine = context_.engine();
        return WriteStepFile(engine.RecordToStepOnShow(), engine.XMode(), memo);
    });
}

void FileCommands::OpenProblemPath(const QString& path) {
    OpenPath<Problem>(path, problemFileName_, OpenProblemFile, [this](const Problem& p) { TakeProblem(p); });
}

void FileCommands::OpenStepsPath(const QString& path) {
    OpenPath<StepRecord>(path, stepsFileName_, OpenStepFile, [this](const StepRecord& r) { TakeSteps(r); });
}

}  // namespace masume
