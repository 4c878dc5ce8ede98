#include "app/analysis_runner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <algorithm>

namespace masume {

namespace {

// The note shows only for work that takes longer than this.
constexpr int kNoteDelayMs = 200;

}  // namespace

BusyNote::BusyNote(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("busyNote"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    label_ = new QLabel(this);
    stop_ = new QPushButton(this);
    stop_->setObjectName(QStringLiteral("busyStopButton"));
    RetranslateUi();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->addWidget(label_, 1);
    layout->addWidget(stop_);
    hide();
}

void BusyNote::setText(const QString& text) {
    label_->setText(text);
    if (!parentWidget()) return;
    // The note keeps the width it was given unless the text needs more.
    if (width0_ == 0) width0_ = width();
    const int room = parentWidget()->width() - 8;
    const int wanted = std::min(std::max(width0_, sizeHint().width()), room);
    if (wanted == width()) return;
    const int centre = x() + width() / 2;
    setGeometry(std::clamp(centre - wanted / 2, 4, parentWidget()->width() - 4 - wanted), y(), wanted, height());
}

void BusyNote::RetranslateUi() {
    setAccessibleName(tr("計算中"));
    label_->setText(tr("計算中…"));
    stop_->setText(tr("中止"));
    stop_->setToolTip(tr("計算をやめます。（Esc）"));
}

void BusyNote::changeEvent(QEvent* e) {
    QFrame::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) RetranslateUi();
}

AnalysisRunner::AnalysisRunner(BusyNote* note, QWidget* escapeScope) : note_(note) {
    noteDelay_.setSingleShot(true);
    connect(&noteDelay_, &QTimer::timeout, this, [this] {
        if (!busy_) return;
        note_->show();
        note_->raise();
    });
    connect(note_->stopButton(), &QPushButton::clicked, this, &AnalysisRunner::Stop);
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), escapeScope);
    escape_->setContext(Qt::WindowShortcut);
    // Escape is taken only while a job runs; at other times this shortcut leaves the key alone.
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, &AnalysisRunner::Stop);
}

AnalysisRunner::~AnalysisRunner() { StopAndWait(); }

void AnalysisRunner::StopAndWait() {
    // The window is closing: nobody is left to be told of a dropped job.
    worker_.dropped = nullptr;
    Stop();
    for (Worker& w : stopped_)
        if (w.thread.joinable()) w.thread.join();
    stopped_.clear();
}

void AnalysisRunner::Start(const QString& what, Work work, Dropped dropped) {
    StartReporting(
        what, [work = std::move(work)](std::stop_token stop, const Report&) { return work(stop); }, std::move(dropped));
}

void AnalysisRunner::StartReporting(const QString& what, ReportingWork work, Dropped dropped) {
    Stop();
    const std::uint64_t job = ++job_;
    note_->setText(what);
    worker_ = Worker{};
    worker_.dropped = std::move(dropped);
    // Each report carries the job it comes from, so that a job that is
    // already replaced cannot write over the note of the next.
    Report report = [this, job](const QString& text) {
        {
            const std::lock_guard lock(mailbox_.mutex);
            mailbox_.reports[job] = text;
        }
        QMetaObject::invokeMethod(this, "ReportArrived", Qt::QueuedConnection, Q_ARG(quint64, job));
    };
    worker_.thread = std::jthread(
        [this, job, done = worker_.done, work = std::move(work), report = std::move(report)](std::stop_token stop) {
            Deliver deliver = work(stop, report);
            if (!stop.stop_requested()) {
                {
                    const std::lock_guard lock(mailbox_.mutex);
                    mailbox_.results[job] = std::move(deliver);
                }
                QMetaObject::invokeMethod(this, "ResultArrived", Qt::QueuedConnection, Q_ARG(quint64, job));
            }
            *done = true;
        });
    SetBusy(true);
    noteDelay_.start(kNoteDelayMs);
}

void AnalysisRunner::ReportArrived(quint64 job) {
    QString text;
    {
        const std::lock_guard lock(mailbox_.mutex);
        const auto at = mailbox_.reports.find(job);
        if (at == mailbox_.reports.end()) return;  // a later call took it
        text = std::move(at->second);
        mailbox_.reports.erase(at);
    }
    if (job == job_) note_->setText(text);
}

void AnalysisRunner::ResultArrived(quint64 job) {
    Deliver deliver;
    {
        const std::lock_guard lock(mailbox_.mutex);
        const auto at = mailbox_.results.find(job);
        if (at == mailbox_.results.end()) return;
        deliver = std::move(at->second);
        mailbox_.results.erase(at);
        mailbox_.reports.erase(job);
    }
    Finished(job, deliver);
}

void AnalysisRunner::Stop() {
    std::erase_if(stopped_, [](const Worker& w) { return w.done->load(); });  // joined as they go
    Dropped dropped;
    if (worker_.thread.joinable()) {
        worker_.thread.request_stop();
        dropped = std::move(worker_.dropped);
        stopped_.push_back(std::move(worker_));
        worker_ = Worker{};
    }
    ++job_;  // whatever the old job still sends is dropped
    SetBusy(false);
    if (dropped) dropped();
}

void AnalysisRunner::Finished(std::uint64_t job, const Deliver& deliver) {
    if (job != job_) return;
    if (worker_.thread.joinable()) worker_.thread.join();  // it has handed its result over
    worker_.dropped = nullptr;                             // delivered
    SetBusy(false);
    if (deliver) deliver();
}

void AnalysisRunner::SetBusy(bool busy) {
    if (!busy) {
        noteDelay_.stop();
        note_->hide();
    }
    escape_->setEnabled(busy);
    if (busy == busy_) return;
    busy_ = busy;
    emit busyChanged(busy);
}

}  // namespace masume
