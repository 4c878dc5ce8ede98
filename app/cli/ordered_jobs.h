// Work items run on several threads, their results handed on in the order
// of the items: masume-analyze's --jobs, whose output must be the same
// whatever the number of threads.  A result is handed on as soon as it and
// every one before it are done, so output flows while work goes on, and only
// the results waiting for an earlier one are held.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace masume::cli {

// work(i) for every i in [0, count), on `jobs` threads (one: on the calling
// thread, nothing started); write(i, result) on the calling thread, i in
// order.
template <class Work, class Write>
void RunInOrder(std::size_t count, int jobs, Work work, Write write) {
    using Result = decltype(work(std::size_t{0}));
    if (jobs <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) write(i, work(i));
        return;
    }
    std::vector<std::optional<Result>> done(count);
    std::mutex mutex;
    std::condition_variable ready;
    std::atomic<std::size_t> next{0};
    std::vector<std::jthread> threads;
    const std::size_t threadCount = std::min<std::size_t>(static_cast<std::size_t>(jobs), count);
    for (std::size_t t = 0; t < threadCount; ++t)
        threads.emplace_back([&] {
            for (std::size_t i; (i = next.fetch_add(1)) < count;) {
                Result r = work(i);
                const std::lock_guard lock(mutex);
                done[i] = std::move(r);
                ready.notify_one();
            }
        });
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return done[i].has_value(); });
        Result r = std::move(*done[i]);
        done[i].reset();
        lock.unlock();
        write(i, std::move(r));
    }
}

}  // namespace masume::cli
