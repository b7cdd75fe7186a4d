#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace torlin::app {

// Fetches a missing resource library or the station list from the download server into the
// folder above the program folder. Callbacks come on the UI thread; `done` comes exactly once.
class ResourceDownloader {
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;
    using Done = std::function<void(bool ok)>;

    virtual ~ResourceDownloader() = default;
    virtual void fetch(const QString& fileName, Progress progress, Done done) = 0;
};

}  // namespace torlin::app
