/*
 * Downloads a resource over http or https with libcurl, into memory and then, if wanted, into a
 * file by an atomic write. fetch makes a fresh easy handle per call and applies the
 * DownloadLimits. A Transfer record shared with two callbacks holds the growing body, the byte cap
 * and the caller's progress function: keepBytes appends, and reportProgress lets the caller
 * cancel. Only a transfer that finishes with status 200 gives a body.
 */
#include "online/resource_download.h"

#include "online/web_server.h"
#include "storage/atomic_file.h"

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <mutex>

namespace torlin::online {

namespace {

struct Transfer {
    std::string body{};
    std::int64_t maxBytes = 0;
    const DownloadProgress* progress = nullptr;
};

std::size_t keepBytes(char* data, std::size_t size, std::size_t count, void* userData) {
    auto& transfer = *static_cast<Transfer*>(userData);
    const std::size_t bytes = size * count;
    // Returning fewer bytes than offered makes libcurl stop with a write error. This catches
    // replies that grow past maxBytes without announcing a size.
    if (static_cast<std::int64_t>(transfer.body.size() + bytes) > transfer.maxBytes) return 0;  // stops with an error
    transfer.body.append(data, bytes);
    return bytes;
}

int reportProgress(void* userData, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<const Transfer*>(userData);
    // An empty progress function never stops the download; any nonzero return here makes libcurl
    // abort the transfer.
    if (!*transfer.progress) return 0;
    return (*transfer.progress)(received, total) ? 0 : 1;
}

// libcurl must be set up once per process before the first handle, and not on two threads at once.
void setUpCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

}  // namespace

bool isResourceFileName(std::string_view fileName) {
    // Names are 1 to 64 characters. A leading dot is refused, which rules out "." and ".." as well
    // as hidden files.
    if (fileName.empty() || fileName.size() > 64 || fileName.front() == '.') return false;
    for (const char c : fileName) {
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
}

std::string resourceDownloadUrl(std::string_view webServer, std::string_view fileName) {
    std::string url(webServer);
    if (url.empty() || url.back() != '/') url += '/';
    return url + std::string(resourceDownloadPath) + std::string(fileName);
}

std::optional<std::string> fetch(const std::string& url, const DownloadProgress& progress, const DownloadLimits& limits) {
    setUpCurlOnce();
    // The deleter frees the handle on every return path.
    const CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return std::nullopt;
    Transfer transfer{.maxBytes = limits.maxBytes, .progress = &progress};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // Only http and https are allowed, for the first request and for redirects, with at most five
    // redirects.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    // libcurl copies string options, so this temporary may end with the statement.
    curl_easy_setopt(handle, CURLOPT_USERAGENT, std::string(userAgent).c_str());
    // No signals: the fetch runs on a worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    // Stops early when the server announces a size above the cap.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, keepBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // An HTTP status of 400 or more makes the transfer itself fail.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    // The xferinfo callback is called only with progress turned on.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // Cancellation, the byte cap, time-outs and HTTP errors all end here with nothing.
    if (curl_easy_perform(handle) != CURLE_OK) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Only the document itself counts: never an error page, nor a redirect left unfollowed.
    if (status != 200) return std::nullopt;
    return std::move(transfer.body);
}

bool downloadToFile(const std::string& url, const std::filesystem::path& target, const DownloadProgress& progress,
                    const DownloadLimits& limits) {
    const std::optional<std::string> body = fetch(url, progress, limits);
    // The file is written only when a whole body came back.
    return body && storage::writeFileAtomically(target, *body);
}

}  // namespace torlin::online
