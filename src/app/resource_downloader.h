#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <string>

namespace torlin::app {

// Fetches from the maker's web server: a missing resource library or the station list into the
// folder above the program folder, or a page's text. Callbacks come on the UI thread; `done`
// comes exactly once, never from inside the call that asked.
class ResourceDownloader {
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;
    using Done = std::function<void(bool ok)>;
    // The page's whole text, or nothing when it could not be fetched.
    using PageDone = std::function<void(std::optional<std::string> text)>;

    virtual ~ResourceDownloader() = default;
    void fetch(const QString& fileName, Progress progress, Done done) {
        fetchAs(fileName, fileName, std::move(progress), std::move(done));
    }
    // The file `fileName` of the server's download folder, saved as `savedAs`.
    virtual void fetchAs(const QString& fileName, const QString& savedAs, Progress progress, Done done) = 0;
    // A page's or a picture's whole text, from its full address.
    virtual void fetchPage(const std::string& address, PageDone done) = 0;
    // The server's root address, with its trailing "/".
    virtual std::string serverAddress() const = 0;
};

}  // namespace torlin::app
