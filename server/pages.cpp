#include "server/pages.h"

#include "server/jpeg_size.h"
#include "server/text_bytes.h"
#include "settings/text_cipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <cstdio>

namespace torlin::server {

namespace {

constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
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

Page fileIn(const QString& folder, const QString& name, qint64 maxBytes = MaxFileBytes) {
    if (!isSafeFileName(name)) return {};
    QFile file(QDir(folder).filePath(name));
    if (file.size() > maxBytes || !file.open(QIODevice::ReadOnly)) return {};
    return {200, file.readAll(), mimeTypeOf(name)};
}

Page text(const std::string& body, QByteArray mimeType = "text/plain; charset=utf-8") {
    return {200, QByteArray::fromStdString(body), std::move(mimeType)};
}

Page photo(const QString& folder, const QString& fileName) {
    if (!fileName.endsWith(QLatin1String(".jpg"))) return {};
    // The nick's own characters: an account photo is found by the nick only.
    if (!isPassportText(fileName.chopped(4).toStdString())) return {};
    Page page = fileIn(folder, fileName, MaxPhotoBytes);
    if (page.status != 200 || jpegSize(std::string_view(page.body.constData(), static_cast<std::size_t>(page.body.size()))) != PhotoSize) {
        return {};
    }
    return page;
}

std::string newsPage(const PageSettings& settings) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", settings.newsNumber % 100000);
    return std::string("<html><body><p>Torlin news</p><!-- QimNews") + digits + " --></body></html>\n";
}

QString address(const QString& remote) {
    // A client on IPv4 reaches a dual-stack listener as ::ffff:a.b.c.d.
    QHostAddress host(remote);
    bool isV4 = false;
    const quint32 v4 = host.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : remote;
}

}  // namespace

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
    if (path == QLatin1String("/get_ip.php")) return text(address(remoteAddress).toStdString());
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
