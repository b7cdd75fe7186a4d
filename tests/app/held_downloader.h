#pragma once

#include "app/resource_downloader.h"

#include <string>
#include <utility>
#include <vector>

namespace torlin::app::test {

// A web server that keeps every request; the test answers each when and how it likes.
class HeldDownloader final : public ResourceDownloader {
public:
    void fetchAs(const QString& fileName, const QString&, Progress progress, Done done) override {
        requested.push_back(fileName);
        progress_ = std::move(progress);
        done_ = std::move(done);
    }
    void fetchPage(const std::string& address, PageDone done) override {
        pages.push_back(address);
        pendingPages.push_back(std::move(done));
    }
    std::string serverAddress() const override { return "http://games.example/"; }

    // The latest file request's progress and end.
    void report(qint64 received, qint64 total) { progress_(received, total); }
    void finish(bool ok) { std::exchange(done_, {})(ok); }

    std::vector<QString> requested;
    std::vector<std::string> pages;
    std::vector<PageDone> pendingPages;

private:
    Progress progress_;
    Done done_;
};

}  // namespace torlin::app::test
