#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::online {

// Where a resource library or the station list lies on the web server.
inline constexpr std::string_view resourceDownloadPath = "downloads/vezer/cards/";

// A bare file name such as "QimBackG03.dll": no folder, no "..", nothing hidden, nothing
// that would need escaping in an address.
bool isResourceFileName(std::string_view fileName);

// webServer + "downloads/vezer/cards/" + file name, with exactly one "/" after the server.
std::string resourceDownloadUrl(std::string_view webServer, std::string_view fileName);

struct DownloadLimits {
    long connectTimeoutMs = 5000;
    // A transfer slower than this many bytes a second for lowSpeedSeconds is given up.
    long lowSpeedBytesPerSecond = 512;
    long lowSpeedSeconds = 15;
    // The card libraries run to tens of megabytes; a reply far beyond that is not one of ours.
    std::int64_t maxBytes = std::int64_t{256} << 20;
};

// Called on the downloading thread as bytes arrive and about once a second while none do;
// total is 0 while the size is not known. Returning false stops the download.
using DownloadProgress = std::function<bool(std::int64_t received, std::int64_t total)>;

// Fetches the address into memory: the whole body of a reply with status 200, else nothing.
// Blocks the calling thread as downloadToFile does.
std::optional<std::string> fetch(const std::string& url, const DownloadProgress& progress = {},
                                 const DownloadLimits& limits = {});

// Fetches the address into `target`. The file appears only once the whole reply has arrived
// with status 200, and then by an atomic rename: a failed or stopped download leaves
// whatever was there before untouched and no partial file anywhere. Blocks the calling thread
// for at most the connect time-out plus the low-speed time-out between two progress steps.
bool downloadToFile(const std::string& url, const std::filesystem::path& target, const DownloadProgress& progress,
                    const DownloadLimits& limits = {});

}  // namespace torlin::online
