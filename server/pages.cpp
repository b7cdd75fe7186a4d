#include "server/pages.h"

#include "server/jpeg_size.h"
#include "server/text_bytes.h"
#include "settings/text_cipher.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutex>
#include <cstdio>
#include <map>

namespace torlin::server {

namespace {

constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
constexpr qint64 MaxBodyBytes = 64 * 1024;  // larger files are streamed
constexpr qint64 MaxPhotoBytes = 1024 * 1024;
constexpr PictureSize PhotoSize{200, 250};

// File names from the address: no folders, no hidden files, nothing that needs escaping.
bool isSafeFileName(const QString& name) {
    if (name.isEmpty() || name.size() > 128 || name.startsWith(QLatin1Char('.'))) return false;
    for (QChar character : name) {
        const char16_t code = character.unicode();
        const bool allowed = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
                             (code >= '0' && code <= '9') || code == '.' || code == '_' || code == '-' || code == '~';
        if (!allowed) return false;
    }
    return true;
}

QByteArray mimeTypeOf(const QString& name) {
    if (name.endsWith(QLatin1String(".jpg"))) return "image/jpeg";
    if (name.endsWith(QLatin1String(".png"))) return "image/png";
    if (name.endsWith(QLatin1String(".mp3"))) return "audio/mpeg";
    if (name.endsWith(QLatin1String(".html"))) return "text/html; charset=utf-8";
    if (name.endsWith(QLatin1String(".txt"))) return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// `inMemory`: the caller reads the bytes, so even a large file comes as the body.
Page fileIn(const QString& folder, const QString& name, qint64 maxBytes = MaxFileBytes, bool inMemory = false) {
    if (!isSafeFileName(name)) return {};
    QFile file(QDir(folder).filePath(name));
    if (file.size() > maxBytes || !file.open(QIODevice::ReadOnly)) return {};
    if (file.size() > MaxBodyBytes && !inMemory) return {200, {}, mimeTypeOf(name), file.fileName()};
    return {200, file.readAll(), mimeTypeOf(name), {}};
}

Page text(const std::string& body, QByteArray mimeType = "text/plain; charset=utf-8") {
    return {200, QByteArray::fromStdString(body), std::move(mimeType), {}};
}

// Photos arrive by FTP under the nick as the player typed it when logging in, and the nick
// is unique without regard to case: a photo is found under any case of its nick (the newest
// upload when there are several). The folder is listed again only after it changed.
class PhotoNames {
public:
    QString stored(const QString& folder, const std::string& key) {
        const QMutexLocker lock(&mutex_);
        const QDateTime changed = QFileInfo(folder).lastModified();
        // A change in the same clock tick as the listing leaves the time as it was: a listing
        // made so soon after a change is not trusted.
        if (folder != folder_ || changed != changed_ || listed_ < changed_.addSecs(2)) {
            folder_ = folder;
            changed_ = changed;
            listed_ = QDateTime::currentDateTime();
            names_.clear();
            // Oldest first, so that a newer upload under another case wins.
            for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files,
                                                                    QDir::Time | QDir::Reversed)) {
                names_[nickKey(file.fileName().toStdString())] = file.fileName();
            }
        }
        const auto found = names_.find(key);
        return found == names_.end() ? QString() : found->second;
    }

private:
    QMutex mutex_;
    QString folder_;
    QDateTime changed_;
    QDateTime listed_;
    std::map<std::string, QString> names_;
};

Page photo(const QString& folder, const QString& fileName) {
    if (!fileName.endsWith(QLatin1String(".jpg"))) return {};
    // The nick's own characters: an account photo is found by the nick only.
    if (!isPassportText(fileName.chopped(4).toStdString())) return {};
    static PhotoNames names;
    const QString stored = names.stored(folder, nickKey(fileName.toStdString()));
    if (stored.isEmpty()) return {};
    Page page = fileIn(folder, stored, MaxPhotoBytes, true);
    if (page.status != 200 || jpegSize(std::string_view(page.body.constData(), static_cast<std::size_t>(page.body.size()))) != PhotoSize) {
        return {};
    }
    // Checked in memory, sent like any other large file.
    if (page.body.size() > MaxBodyBytes) {
        page.streamedFile = QDir(folder).filePath(stored);
        page.body.clear();
    }
    return page;
}

std::string newsPage(const PageSettings& settings) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", settings.newsNumber % 100000);
    return std::string("<html><body><p>Torlin news</p><!-- QimNews") + digits + " --></body></html>\n";
}

}  // namespace

QString plainAddress(const QString& remote) {
    QHostAddress host(remote);
    bool isV4 = false;
    const quint32 v4 = host.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : remote;
}

std::string remoteConfiguration(const PageSettings& settings) {
    using settings::cipherKeys::serviceAddress;
    std::string page;
    if (settings.chatPaused) page += "CTGamesPause\n";
    if (settings.topTenPaused) page += "WTGamesPause\n";
    // A value starts one character after its marker and ends at the next "#".
    page += "WTGamesPatt=" + settings::encipher(settings.topTenAddress, serviceAddress) + "#\n";
    page += "StatPath=" + settings::encipher(settings.statisticsAddress, serviceAddress) + "#\n";
    page += "AccPath=" + settings::encipher(settings.accountAddress, serviceAddress) + "#\n";
    return page;
}

Page answerGet(const QString& path, const QString& remoteAddress, const PageSettings& settings) {
    const QDir data(settings.dataDir);
    if (path == QLatin1String("/config.txt")) return text(remoteConfiguration(settings));
    if (path == QLatin1String("/get_ip.php")) return text(plainAddress(remoteAddress).toStdString());
    if (path == QLatin1String("/news.html")) {
        const Page own = fileIn(settings.dataDir, QStringLiteral("news.html"));
        return own.status == 200 ? own : text(newsPage(settings), "text/html; charset=utf-8");
    }
    if (path == QLatin1String("/adverts.txt")) return fileIn(settings.dataDir, QStringLiteral("adverts.txt"));
    const auto under = [&path](QLatin1String prefix, QString& name) {
        if (!path.startsWith(prefix)) return false;
        name = path.mid(prefix.size());
        return true;
    };
    QString name;
    if (under(QLatin1String("/photos/"), name)) return photo(data.filePath(QStringLiteral("photos")), name);
    if (under(QLatin1String("/musik/"), name)) return fileIn(data.filePath(QStringLiteral("musik")), name);
    if (under(QLatin1String("/downloads/vezer/cards/"), name)) {
        return fileIn(data.filePath(QStringLiteral("downloads")), name);
    }
    return {};
}

}  // namespace torlin::server
