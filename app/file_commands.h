// The file commands: open and save a problem file (.mzd) and a step file
// (.mzt).  A file is read and checked as a whole before the work is
// touched, so a file that cannot be read or is damaged is refused and the
// work stays as it was; a save replaces the old file only once the new one
// is complete.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>

#include "app/command_context.h"
#include "app/dialogs.h"

namespace masume {

struct Problem;
struct StepRecord;

// Refuses a file with a message box: its path, the line that is wrong (0:
// none) and what is wrong.
void RefuseFile(Dialogs& dialogs, const QString& path, int line, const QString& what);

class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

public:
    explicit FileCommands(CommandContext& context) : context_(context) {}

    void OpenProblem();
    void SaveProblem();
    void OpenSteps();
    void SaveSteps();
    // A path chosen elsewhere (the command line, a file manager).
    void OpenProblemPath(const QString& path);
    void OpenStepsPath(const QString& path);

    // The names (without folder) of the problem and step files last opened;
    // the save dialogs propose them.
    const QString& problemFileName() const { return problemFileName_; }
    const QString& stepsFileName() const { return stepsFileName_; }
    // The board is no longer that of a file: the save dialogs propose no
    // name, so that no old file is overwritten unawares.
    void ForgetFileNames() {
        problemFileName_.clear();
        stepsFileName_.clear();
    }

private:
    template <typename Record, typename Read>
    void OpenChecked(const FileDialogSpec& spec, QString& fileName, Read read,
                     const std::function<void(const Record&)>& take);
    template <typename Record, typename Read>
    void OpenPath(const QString& path, QString& fileName, Read read, const std::function<void(const Record&)>& take);
    void SaveChecked(const FileDialogSpec& spec, bool showFullPath,
                     const std::function<std::string(const std::string& memoCp932)>& build);
    void TakeProblem(const Problem& problem);
    void TakeSteps(const StepRecord& record);

    CommandContext& context_;
    QString problemFileName_;
    QString stepsFileName_;
};

}  // namespace masume
