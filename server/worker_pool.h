#pragma once

#include "server/store.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace torlin::server {

// Threads for the requests too costly for the event loop. Each thread opens its own store:
// a Qt Sql connection may only be used by the thread that opened it. A job runs on one of
// the threads and hands its result back itself (by posting to the event loop).
class WorkerPool {
public:
    using OpenStore = std::function<std::unique_ptr<Store>()>;
    // The thread's store, or null when it could not be opened (then the job answers so).
    using Job = std::function<void(Store* store)>;

    WorkerPool(int threads, std::size_t maxWaiting, OpenStore openStore);
    // Waits for the jobs that are running; the waiting ones are dropped.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False, and the job is dropped, when maxWaiting jobs already wait for a thread.
    bool post(Job job);

private:
    static constexpr int WorkerNiceness = 10;

    void run();

    const std::size_t maxWaiting_;
    const OpenStore openStore_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace torlin::server
