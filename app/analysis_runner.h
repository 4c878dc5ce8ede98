// Runs the analysis off the GUI thread, so that the window keeps answering
// however long a search takes.
//
// One job at a time: starting a job stops the one before.  A job is work
// that runs on a thread of its own with a stop token, and returns what is
// to be done with its result on the GUI thread.  If the job is still busy
// after 200 ms, a busy note with 「中止」 shows over the board; 「中止」 or
// Escape stops it.  The result of a stopped (or replaced) job is dropped.
// The caller checks, when a result arrives, that it still fits the step on
// show (see AnalysisInput).
#pragma once

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace masume {

// The note: 「計算中…」 and 「中止」.
class BusyNote : public QFrame {
    Q_OBJECT
public:
    explicit BusyNote(QWidget* parent);
    QPushButton* stopButton() const { return stop_; }
    // Shows the text, the note widened (about its centre, within its
    // parent) as far as the text needs.
    void setText(const QString& text);

protected:
    void changeEvent(QEvent* e) override;

private:
    void RetranslateUi();

    QLabel* label_;
    QPushButton* stop_;
    int width0_ = 0;  // the width the window gave it
};

class AnalysisRunner : public QObject {
    Q_OBJECT
public:
    // What to do with a result on the GUI thread.
    using Deliver = std::function<void()>;
    using Work = std::function<Deliver(std::stop_token)>;
    // What a job has done so far, for the note; the job calls it from its
    // own thread, and it speaks for that job only.
    using Report = std::function<void(const QString&)>;
    using ReportingWork = std::function<Deliver(std::stop_token, const Report&)>;
    // Called on the GUI thread when a job ends without delivering: stopped
    // by the user, replaced by the next job, or ended with the window.
    using Dropped = std::function<void()>;

    // note: the busy note, a child of the window it shows in, placed by the
    // caller; escapeScope: the window where Escape stops the job.
    AnalysisRunner(BusyNote* note, QWidget* escapeScope);
    ~AnalysisRunner() override;

    // Starts the work, stopping any job before.  what names it in the note;
    // dropped, if given, is told when the job's result will never come.
    void Start(const QString& what, Work work, Dropped dropped = {});
    // The same for work that reports its progress: each report replaces the
    // note's text while that job is the one running (at once if the note is
    // up); a report of a job stopped or replaced is dropped.
    void StartReporting(const QString& what, ReportingWork work, Dropped dropped = {});
    // Stops the running job, if any; its result will be dropped.
    void Stop();
    // Stops every job and waits until their threads have ended, so that
    // nothing a job uses may go before it has: the window calls it first
    // when it closes.
    void StopAndWait();
    bool busy() const { return busy_; }

signals:
    // Busy or idle again (after a result, a stop or a replacement).
    void busyChanged(bool busy);

private:
    // Called on the GUI thread by a job's thread, through Qt's queue: the
    // call carries only the job's number, and what it brings waits in the
    // mailbox, so that the hand-over is one a thread checker sees (Qt's
    // queue synchronises through its own, uninstrumented locks).
    Q_INVOKABLE void ReportArrived(quint64 job);
    Q_INVOKABLE void ResultArrived(quint64 job);
    void Finished(std::uint64_t job, const Deliver& deliver);
    void SetBusy(bool busy);

    BusyNote* note_;
    QShortcut* escape_;
    QTimer noteDelay_;
    struct Worker {
        std::jthread thread;
        Dropped dropped;  // GUI thread only
        std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
    };
    Worker worker_;
    // Jobs that were stopped and may still be finishing: each is joined once
    // it is done, or at the end.
    std::vector<Worker> stopped_;
    struct Mailbox {
        std::mutex mutex;
        std::map<std::uint64_t, Deliver> results;  // by job, until the GUI thread takes them
        std::map<std::uint64_t, QString> reports;  // each job's latest report
    };
    Mailbox mailbox_;
    std::atomic<std::uint64_t> job_ = 0;
    bool busy_ = false;
};

}  // namespace masume
