// The main window with dialogs that answer at once, as most window tests
// want it: made on the offscreen platform and started (its first tick has
// shown the empty board), with helpers that act as a user would.
#pragma once

#include <QTest>
#include <gtest/gtest.h>
#include <string_view>

#include "app/main_window.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/app/window_states.h"
#include "tests/engine/puzzles.h"

namespace masume::testing {

class WindowTest : public ::testing::Test {
protected:
    // screenHeight chooses the layout; started: wait for the start-up tick.
    explicit WindowTest(int screenHeight = 768, bool started = true) : window(dialogs, screenHeight) {
        if (started) Started();
    }

    // Waits for the start-up tick that shows the empty board.
    void Started() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshTimer->isActive(); }, 2000));
        dialogs.Forget();
    }
    void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A press on 「進」: the left button steps, another replays.
    void Step(Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(w.stepButton, button);
        QTest::mouseRelease(w.stepButton, button);
    }
    // The puzzle as a problem file brings it, in the mode on show.
    void TakeProblem(std::string_view grid) { window.engine().TakeProblem(GridTexts(grid), window.engine().XMode()); }
    // ... and confirmed with 「初期化」.
    void Confirm(std::string_view grid) {
        TakeProblem(grid);
        Click(w.confirmButton);
    }
    const QImage& Surface() { return window.view().image(); }
    QString States() { return testing::States(window); }

    FakeDialogs dialogs;
    MainWindow window;
    Widgets w{window};
};

}  // namespace masume::testing
