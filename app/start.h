// Starting the program: the application object with its Japanese texts, help,
// the main window and its two dialogs, then the event loop.
#pragma once

#include <functional>

namespace masume {

class MainWindow;

// Runs the program until the main window closes; returns the exit status.
// A first argument names a file to open once the window is up.
// shown, when given, is called once the windows exist, before the loop runs
// (the start-up benchmark uses it to watch the first paint).
int RunMasume(int argc, char** argv, const std::function<void(MainWindow&)>& shown = {});

}  // namespace masume
