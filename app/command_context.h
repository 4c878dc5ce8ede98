// What the window's commands work with: the engine and the board view, the
// dialogs, the file-name and memo fields, and the way a command runs.  The
// main window provides it; each command class (files, text, analysis,
// print and image) holds one and needs nothing else of the window.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace masume {

class Engine;
class BoardView;
class Dialogs;

class CommandContext {
public:
    virtual ~CommandContext() = default;

    virtual Engine& engine() = 0;
    virtual BoardView& view() = 0;
    virtual Dialogs& dialogs() = 0;
    // The main window: windows a command opens stand beside it.
    virtual QWidget* mainWindow() = 0;
    // Shows a window beside the main window: where it covers neither the
    // main window nor another window beside it (app/window_geometry.h), at
    // most of the wanted size, when it is not on screen yet; it then moves
    // with the main window.
    virtual void ShowBeside(QWidget* window, QSize wanted) = 0;

    virtual QString memo() const = 0;
    virtual void setMemo(const QString& memo) = 0;
    virtual QString fileName() const = 0;
    virtual void setFileName(const QString& name) = 0;

    // Runs a command: a failure inside it is shown by the error report and
    // the program goes on; the board image is repainted afterwards.
    virtual void Run(const std::function<void()>& command) = 0;
    // Repaints the board image from the board surface.
    virtual void UpdateBoard() = 0;
};

}  // namespace masume
