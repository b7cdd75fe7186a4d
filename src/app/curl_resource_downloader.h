#pragma once

#include "app/resource_downloader.h"
#include "online/resource_download.h"

#include <QObject>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QThread;

namespace torlin::app {

// Fetches each file or page with libcurl on a thread of its own, so the window keeps painting; the
// callbacks are queued back to the thread that owns this object (the UI thread).
class CurlResourceDownloader final : public QObject, public ResourceDownloader {
public:
    // webServer as online::webServerAddress gives it; files land in targetFolder.
    CurlResourceDownloader(std::string webServer, std::filesystem::path targetFolder,
                           online::DownloadLimits limits = {}, QObject* parent = nullptr);
    // Stops the running downloads and waits for their threads; their callbacks are not called.
    ~CurlResourceDownloader() override;

    void fetchAs(const QString& fileName, const QString& savedAs, Progress progress, Done done) override;
    void fetchPage(const std::string& address, PageDone done) override;
    std::string serverAddress() const override { return webServer_; }

private:
    // Runs the work on a thread of its own, forgotten once it has finished.
    void runOnWorker(std::function<void()> work);

    std::string webServer_;
    std::filesystem::path targetFolder_;
    online::DownloadLimits limits_;
    std::atomic<bool> stopping_{false};
    std::vector<QThread*> workers_;
};

}  // namespace torlin::app
