// The analysis off the GUI thread: the busy note shows only for work that
// takes a while, 「中止」 and Escape stop it, and a stopped or replaced job's
// result is dropped.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/analysis_runner.h"

namespace masume {
namespace {

using namespace std::chrono_literals;

class AnalysisRunnerTest : public ::testing::Test {
protected:
    AnalysisRunnerTest() : note(new BusyNote(&window)), runner(note, &window) {
        window.resize(300, 200);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Work that runs until it is stopped, then says it was delivered.
    AnalysisRunner::Work UntilStopped(bool& delivered) {
        return [&delivered](std::stop_token stop) -> AnalysisRunner::Deliver {
            while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
            return [&delivered] { delivered = true; };
        };
    }
    bool Idle() {
        return QTest::qWaitFor([&] { return !runner.busy(); }, 5000);
    }

    QWidget window;
    BusyNote* note;
    AnalysisRunner runner;
};

TEST_F(AnalysisRunnerTest, QuickWorkDeliversWithoutANote) {
    bool delivered = false;
    runner.Start("…", [&](std::stop_token) -> AnalysisRunner::Deliver { return [&] { delivered = true; }; });
    EXPECT_TRUE(runner.busy());
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(delivered);
    QTest::qWait(300);
    EXPECT_FALSE(note->isVisible()) << "no note for work done at once";
}

TEST_F(AnalysisRunnerTest, LongWorkShowsTheNoteAndItsButtonStopsIt) {
    bool delivered = false;
    runner.Start("数えています", UntilStopped(delivered));
    QTest::qWait(50);
    EXPECT_FALSE(note->isVisible()) << "not at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return note->isVisible(); }, 2000));
    QTest::mouseClick(note->stopButton(), Qt::LeftButton);
    EXPECT_FALSE(runner.busy());
    EXPECT_FALSE(note->isVisible());
    QTest::qWait(100);
    EXPECT_FALSE(delivered) << "a stopped job's result is dropped";
}

TEST_F(AnalysisRunnerTest, EscapeStopsTheWork) {
    bool delivered = false;
    runner.Start("…", UntilStopped(delivered));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(runner.busy());
    QTest::qWait(100);
    EXPECT_FALSE(delivered);
}

TEST_F(AnalysisRunnerTest, ANewJobReplacesTheOneBefore) {
    bool first = false, second = false;
    runner.Start("…", [&](std::stop_token) -> AnalysisRunner::Deliver {
        std::this_thread::sleep_for(50ms);  // still at work when the second starts
        return [&] { first = true; };
    });
    runner.Start("…", [&](std::stop_token) -> AnalysisRunner::Deliver { return [&] { second = true; }; });
    ASSERT_TRUE(Idle());
    QTest::qWait(100);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

// Whoever started a job is told when its result will never come: stopped
// or replaced; not when it is delivered, nor when the window closes.
TEST_F(AnalysisRunnerTest, ADroppedJobSaysSo) {
    int dropped = 0;
    bool delivered = false;
    runner.Start("…", UntilStopped(delivered), [&] { ++dropped; });
    runner.Stop();
    EXPECT_EQ(dropped, 1) << "stopped";
    runner.Stop();
    EXPECT_EQ(dropped, 1) << "once";

    runner.Start("…", UntilStopped(delivered), [&] { ++dropped; });
    runner.Start(
        "…", [&](std::stop_token) -> AnalysisRunner::Deliver { return [&] { delivered = true; }; },
        [&] { dropped += 10; });
    EXPECT_EQ(dropped, 2) << "replaced";
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(delivered);
    runner.Stop();
    EXPECT_EQ(dropped, 2) << "the delivered job is not dropped";

    runner.Start("…", UntilStopped(delivered), [&] { dropped += 100; });
    runner.StopAndWait();
    EXPECT_EQ(dropped, 2) << "nobody is told as the window closes";
}

// A job goes on for a while after it is replaced, and may report as it
// goes: its reports must not write over the note of the job after it.
TEST_F(AnalysisRunnerTest, AReplacedJobsReportsDoNotReachTheNextJobsNote) {
    std::atomic<bool> replaced = false, reported = false;
    runner.StartReporting("first",
                          [&](std::stop_token, const AnalysisRunner::Report& report) -> AnalysisRunner::Deliver {
                              while (!replaced) std::this_thread::sleep_for(1ms);
                              report("first, attempt 89");
                              reported = true;
                              return {};
                          });
    bool second = false;
    runner.Start("second", UntilStopped(second));
    replaced = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.load(); }, 5000));
    QTest::qWait(50);  // the report, had it been taken, would be shown by now
    EXPECT_EQ(note->findChild<QLabel*>()->text(), "second");
    runner.Stop();
}

TEST_F(AnalysisRunnerTest, TheNoteWidensForALongReport) {
    window.resize(500, 200);
    note->setGeometry(130, 100, 240, 36);
    bool stopped = false;
    runner.StartReporting("…",
                          [&](std::stop_token stop, const AnalysisRunner::Report& report) -> AnalysisRunner::Deliver {
                              report("問題集を作っています…（39 / 100）、とても長い報告の文です");
                              while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
                              return [&] { stopped = true; };
                          });
    const QLabel* label = note->findChild<QLabel*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->text().endsWith("文です") && note->isVisible(); }, 5000));
    QTest::qWait(20);
    EXPECT_GE(label->width(), label->sizeHint().width()) << "the whole text shows";
    EXPECT_LE(note->geometry().right(), window.width());
    EXPECT_GE(note->x(), 0);
    runner.Stop();
}

// Closing while a job runs: the job is stopped and its thread ended before
// anything it uses goes (a sanitizer build catches a job that outlives what
// it reads).
TEST_F(AnalysisRunnerTest, StopAndWaitEndsEveryJobsThread) {
    std::atomic<int> running = 0;
    for (int i = 0; i < 3; ++i)
        runner.Start("…", [&](std::stop_token stop) -> AnalysisRunner::Deliver {
            ++running;
            while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
            std::this_thread::sleep_for(20ms);  // a job that takes a while to notice
            --running;
            return {};
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return running.load() > 0; }, 5000));
    runner.StopAndWait();
    EXPECT_EQ(running.load(), 0);
    EXPECT_FALSE(runner.busy());
}

}  // namespace
}  // namespace masume
