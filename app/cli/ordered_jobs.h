// Work items run on several threads, their results handed on in the order
// of the items: masume-analyze's --jobs, whose output must be the same
// whatever the number of threads.  A result is handed on as soon as it and
// every one before it are done, so output flows while work goes on; a
// thread does not start an item far ahead of the last one handed on, so
// only a bounded number of results wait, however many items there are.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace masume::cli {

// What RunInOrder does around starting its threads unless told: nothing.
struct NothingAround {};

// work(i) for every i in [0, count), on `jobs` threads (one: on the calling
// thread, nothing started); write(i, result) on the calling thread, i in
// order.  The threads are started while a `Starting` object lives on the
// calling thread: a thread starts with some of its starter's state (its
// signal mask, for one), which masume-analyze sets for its workers that way.
template <class Starting = NothingAround, class Work, class Write>
void RunInOrder(std::size_t count, int jobs, Work work, Write write) {
    using Result = decltype(work(std::size_t{0}));
    if (jobs <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) write(i, work(i));
        return;
    }
    const std::size_t threadCount = std::min<std::size_t>(static_cast<std::size_t>(jobs), count);
    const std::size_t ahead = threadCount * 64;  // items started beyond the next one to write
    std::map<std::size_t, Result> done;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;     // the next item to start
    std::size_t written = 0;  // items handed on
    std::vector<std::jthread> threads;
    {
        [[maybe_unused]] const Starting starting;
        for (std::size_t t = 0; t < threadCount; ++t)
            threads.emplace_back([&] {
                for (;;) {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] { return next >= count || next < written + ahead; });
                    if (next >= count) return;
                    const std::size_t i = next++;
                    lock.unlock();
                    Result r = work(i);
                    lock.lock();
                    done.emplace(i, std::move(r));
                    changed.notify_all();
                }
            });
    }
    while (written < count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !done.empty() && done.begin()->first == written; });
        Result r = std::move(done.begin()->second);
        done.erase(done.begin());
        lock.unlock();
        write(written, std::move(r));
        lock.lock();
        ++written;
        changed.notify_all();
    }
}

}  // namespace masume::cli
