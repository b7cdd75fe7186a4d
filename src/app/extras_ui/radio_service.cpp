/*
 * Manages the radio: whether it can play, the saved state and the single stream. check() reopens
 * the picture library and, for the server source, fetches the server's station list through the
 * downloader. finishCheck() combines the library, the source, the download and the disk list into
 * available_, reads the saved state once, stops playback when the radio is unavailable, and then
 * runs any pending resume and the callbacks. A resume requested during a check waits through
 * resumeWhenChecked_. saveState writes state_ back only after it has been read.
 */
#include "app/extras_ui/radio_service.h"

#include "storage/atomic_file.h"
#include "storage/data_folders.h"

#include <QPointer>

namespace torlin::app {

namespace fs = std::filesystem;

// The candidates are tried in order: the shared folder, the current folder, its parent, then the
// installed data folders; the first regular file wins. The error_code keeps unreadable paths from
// throwing.
std::filesystem::path findDiskStationList(const fs::path& programDir) {
    const fs::path name(radio::diskStationListName);
    std::vector<fs::path> candidates{storage::sharedFolder(programDir) / name, name, ".." / name};
    for (const fs::path& folder : storage::installedDataFolders()) candidates.push_back(folder / name);
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

RadioService::RadioService(fs::path programDir)
    : programDir_(std::move(programDir)),
      pictures_(presentation::ResourceLibrary::openByName(radio::radioLibraryName, programDir_)) {}

void RadioService::check(radio::StationListSource source, std::function<void()> done) {
    // A check already under way answers for the new source too once it is done.
    source_ = source;
    // Only the latest `done` is kept; a callback it replaces is never called.
    checked_ = std::move(done);
    if (checking_) return;
    // Opened again: the options window may have fetched the library since.
    pictures_ = presentation::ResourceLibrary::openByName(radio::radioLibraryName, programDir_);
    // The disk source and a missing server both finish at once, without a fetch.
    if (source != radio::StationListSource::Server) {
        finishCheck(false);
        return;
    }
    if (webServer_ == nullptr) {
        finishCheck(false);
        return;
    }
    // checking_ is set only when a fetch really starts, which makes the early return above apply
    // to later calls.
    checking_ = true;
    // If the service is destroyed before the fetch answers, the QPointer drops the answer.
    const QPointer<RadioService> service(this);
    webServer_->fetchAs(QString::fromLatin1(radio::diskStationListName), QString::fromLatin1(radio::serverStationListName),
                        {}, [service](bool downloaded) {
                            if (service) service->finishCheck(downloaded);
                        });
}

void RadioService::finishCheck(bool downloaded) {
    checking_ = false;
    const radio::RadioCheck found{.libraryFound = pictures_.isOpen(),
                                  .source = source_,
                                  .downloaded = downloaded,
                                  .diskListFound = !findDiskStationList(programDir_).empty()};
    available_ = radio::radioAvailable(found);
    // The file is read once; at a later check the state in memory is the newer one.
    if (available_ && !stateRead_) {
        stateRead_ = true;
        if (const auto saved = storage::readWholeFile(storage::sharedFolder(programDir_) / radio::radioStateFileName)) {
            state_ = radio::parseRadioState(*saved);
        }
    }
    // The playing flag is cleared in memory too, so a later save records the radio as stopped.
    if (!available_) {
        state_.playing = false;
        stream_.stop();
    }
    // The pending resume runs before `done` and changed_, so both see the stream already started.
    if (resumeWhenChecked_) {
        resumeWhenChecked_ = false;
        resumeRemembered();
    }
    // checked_ is cleared before the call, so it runs only once.
    if (checked_) std::exchange(checked_, {})();
    if (changed_) changed_();
}

void RadioService::resumeRemembered() {
    if (checking()) {
        resumeWhenChecked_ = true;
        return;
    }
    // Nothing happens when the stream is already playing, so repeated resumes do not reopen it.
    if (!available_ || !state_.playing || stream_.playing()) return;
    // beforeResume_ runs only on this path and never from setPlaying.
    if (beforeResume_) beforeResume_();
    startStream();
    if (changed_) changed_();
}

void RadioService::startStream() {
    stream_.open(QString::fromStdString(state_.address));
    stream_.setVolume(state_.volume / 100.0);
    stream_.play();
}

// While the radio is unavailable the request is ignored and changed_ is not called.
void RadioService::setPlaying(bool playing) {
    if (!available_) return;
    state_.playing = playing;
    if (playing) {
        startStream();
    } else {
        stream_.stop();
    }
    if (changed_) changed_();
}

// Volume changes do not call changed_.
void RadioService::raiseVolume() {
    state_.volume = radio::raisedVolume(state_.volume);
    stream_.setVolume(state_.volume / 100.0);
}

void RadioService::lowerVolume() {
    state_.volume = radio::loweredVolume(state_.volume);
    stream_.setVolume(state_.volume / 100.0);
}

// For the server source the list is the downloaded copy in the shared folder; for other sources it
// is searched for.
fs::path RadioService::stationListPath() const {
    if (source_ == radio::StationListSource::Server) {
        return storage::sharedFolder(programDir_) / radio::serverStationListName;
    }
    return findDiskStationList(programDir_);
}

// The file is read again at every call, so a list downloaded since the last call is seen.
std::vector<radio::Station> RadioService::stations() const {
    const fs::path path = stationListPath();
    if (path.empty()) return {};
    const auto text = storage::readWholeFile(path);
    return text ? radio::parseStationList(*text) : std::vector<radio::Station>{};
}

void RadioService::setCountryFilter(int position) { state_.countryFilter = position; }

// An unknown identifier leaves the state untouched. Otherwise the stream always stops and restarts
// only when the radio is available and playing.
void RadioService::chooseStation(const std::string& identifier) {
    const std::vector<radio::Station> list = stations();
    const radio::Station* station = radio::findStation(list, identifier);
    if (station == nullptr) return;
    state_ = radio::withStation(state_, *station);
    stream_.stop();
    if (available_ && state_.playing) startStream();
    if (changed_) changed_();
}

void RadioService::saveState() const {
    // Without the radio nothing was read, and the defaults must not replace what was saved.
    if (!stateRead_) return;
    storage::writeFileAtomically(storage::sharedFolder(programDir_) / radio::radioStateFileName,
                                 radio::radioStateText(state_));
}

}  // namespace torlin::app
