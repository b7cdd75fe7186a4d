/*
 * Runs each file download or page fetch on a QThread of its own and delivers progress and results
 * through queued calls back to this object's thread. The destructor sets the shared stopping_
 * flag, which makes the progress callbacks return false, and then waits for every thread still
 * listed.
 */
#include "app/curl_resource_downloader.h"

#include <QThread>

#include <algorithm>

namespace torlin::app {

CurlResourceDownloader::CurlResourceDownloader(std::string webServer, std::filesystem::path targetFolder,
                                               online::DownloadLimits limits, QObject* parent)
    : QObject(parent), webServer_(std::move(webServer)), targetFolder_(std::move(targetFolder)), limits_(limits) {}

CurlResourceDownloader::~CurlResourceDownloader() {
    stopping_ = true;
    for (QThread* worker : workers_) {
        // The waits end once the transfers notice stopping_ through their progress callbacks.
        worker->wait();
        delete worker;
    }
}

void CurlResourceDownloader::fetchAs(const QString& fileName, const QString& savedAs, Progress progress, Done done) {
    const std::string name = fileName.toStdString();
    const std::string localName = savedAs.toStdString();
    // Both names must pass: the one asked of the server and the one it is saved under.
    if (!online::isResourceFileName(name) || !online::isResourceFileName(localName)) {
        // Still answered later, as every fetch is, never from inside this call.
        QMetaObject::invokeMethod(this, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    const std::string url = online::resourceDownloadUrl(webServer_, name);
    const std::filesystem::path target = targetFolder_ / localName;
    runOnWorker([this, url, target, progress, done] {
        // Progress is queued only when the received count changes, so repeated calls with the same
        // count post nothing. The callback's return value keeps the transfer going until stopping_
        // is set.
        std::int64_t reported = -1;
        const auto report = [this, &progress, &reported](std::int64_t received, std::int64_t total) {
            if (progress && received != reported) {
                reported = received;
                QMetaObject::invokeMethod(
                    this, [progress, received, total] { progress(received, total); }, Qt::QueuedConnection);
            }
            return !stopping_;
        };
        const bool ok = online::downloadToFile(url, target, report, limits_);
        QMetaObject::invokeMethod(this, [done, ok] { done(ok); }, Qt::QueuedConnection);
    });
}

void CurlResourceDownloader::fetchPage(const std::string& address, PageDone done) {
    runOnWorker([this, address, done] {
        // A page fetch reports no progress; its callback only lets stopping_ cut it short.
        std::optional<std::string> text = online::fetch(address, [this](std::int64_t, std::int64_t) { return !stopping_; }, limits_);
        QMetaObject::invokeMethod(this, [done, text = std::move(text)] { done(text); }, Qt::QueuedConnection);
    });
}

void CurlResourceDownloader::runOnWorker(std::function<void()> work) {
    QThread* worker = QThread::create(std::move(work));
    workers_.push_back(worker);
    // The finished signal reaches this object's thread, which removes the thread from workers_ and
    // deletes it later. The destructor therefore waits only for threads whose finish has not yet
    // been handled.
    connect(worker, &QThread::finished, this, [this, worker] {
        workers_.erase(std::remove(workers_.begin(), workers_.end(), worker), workers_.end());
        worker->deleteLater();
    });
    worker->start();
}

}  // namespace torlin::app
