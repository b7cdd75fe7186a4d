#include "server/worker_pool.h"

#include "server/server_log.h"

#include <sys/resource.h>
#include <unistd.h>

namespace torlin::server {

WorkerPool::WorkerPool(int threads, std::size_t maxWaiting, OpenStore openStore)
    : maxWaiting_(maxWaiting), openStore_(std::move(openStore)) {
    for (int index = 0; index < std::max(threads, 1); ++index) threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

bool WorkerPool::post(Job job) {
    {
        const std::lock_guard lock(mutex_);
        if (waiting_.size() >= maxWaiting_) return false;
        waiting_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void WorkerPool::run() {
    // Below the event loop, which relays the tables' records: a flood of log-ins may slow
    // the log-ins down, never the games. (Linux keeps a nice value per thread.)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), WorkerNiceness);
    // Opened, used and closed on this thread only.
    std::unique_ptr<Store> store;
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) return;
            job = std::move(waiting_.front());
            waiting_.pop_front();
        }
        if (!store) {
            try {
                store = openStore_();
            } catch (const StoreError& error) {
                logLine(QStringLiteral("worker: %1").arg(QString::fromStdString(error.what())));
            }
        }
        job(store.get());
    }
}

}  // namespace torlin::server
