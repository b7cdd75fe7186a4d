#pragma once

#include "app/resource_downloader.h"
#include "extras/radio/radio_state.h"
#include "extras/radio/station_list.h"
#include "presentation/resources/resource_library.h"
#include "sound/stream_player.h"

#include <QObject>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace torlin::app {

// The internet radio of the program: whether it can play, the remembered state, the station
// lists and the one stream. The station list from the server is fetched by the program's
// downloader; everything else runs on the UI thread.
class RadioService final : public QObject {
public:
    explicit RadioService(std::filesystem::path programDir);

    // Where the server's station list comes from; without one the server's list is missing.
    void setWebServer(ResourceDownloader* webServer) { webServer_ = webServer; }
    // Finds the picture library and the station list of the source, fetching the server's
    // list as "QimRadio.ser"; then reads the remembered state. `done` comes on the UI thread.
    void check(radio::StationListSource source, std::function<void()> done = {});
    bool checking() const { return checking_; }
    bool available() const { return available_; }
    const radio::RadioState& state() const { return state_; }
    const presentation::ResourceLibrary& pictures() const { return pictures_; }

    // Starts the remembered station when the radio was playing at the last exit; when the
    // check has not ended yet, it starts as soon as it has.
    void resumeRemembered();
    void setPlaying(bool playing);
    void togglePlaying() { setPlaying(!state_.playing); }
    void raiseVolume();
    void lowerVolume();
    // The station list of the current source (empty when it cannot be read).
    std::vector<radio::Station> stations() const;
    void setCountryFilter(int position);
    // Takes the station with that identifier from the list read again; plays it when playing.
    void chooseStation(const std::string& identifier);
    // Saves the state in "QimRadio.ini"; a file that cannot be written is passed over.
    void saveState() const;

    // Runs before the remembered station starts at start-up (the background music goes off).
    void setBeforeResume(std::function<void()> beforeResume) { beforeResume_ = std::move(beforeResume); }
    // Told after every change of playing, station or availability.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    const sound::StreamPlayer& stream() const { return stream_; }

private:
    void finishCheck(bool downloaded);
    void startStream();
    std::filesystem::path stationListPath() const;

    std::filesystem::path programDir_;
    ResourceDownloader* webServer_ = nullptr;
    bool checking_ = false;
    radio::StationListSource source_ = radio::StationListSource::Server;
    presentation::ResourceLibrary pictures_;
    radio::RadioState state_;
    bool available_ = false;
    bool stateRead_ = false;
    bool resumeWhenChecked_ = false;
    sound::StreamPlayer stream_;
    std::function<void()> checked_;
    std::function<void()> changed_;
    std::function<void()> beforeResume_;
};

// The delivered station list: beside the program folder, in the current folder or its
// parent, or in an installation's data folders; empty when there is none.
std::filesystem::path findDiskStationList(const std::filesystem::path& programDir);

}  // namespace torlin::app
