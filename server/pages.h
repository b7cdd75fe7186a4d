#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace torlin::server {

struct PageSettings {
    QString dataDir;  // photos/, musik/, downloads/, news.html, adverts.txt
    // The addresses the remote configuration hands out (plain; enciphered on the page).
    std::string topTenAddress;
    std::string statisticsAddress;
    std::string accountAddress;
    bool chatPaused = false;
    bool topTenPaused = false;
    int newsNumber = 0;  // when the data folder has no news.html of its own
};

struct Page {
    int status = 404;
    QByteArray body;
    QByteArray mimeType = "text/plain";
    // A large file is sent from the disk as the client takes it, instead of `body`: a socket
    // keeps every byte it has not sent, and a thousand slow downloads of one library must
    // not hold a thousand copies of it.
    QString streamedFile;
};

// The GET pages, by path:
//   /config.txt                   the remote configuration: its markers and enciphered addresses
//   /news.html                    the news page with "QimNews" and five digits
//   /get_ip.php                   the caller's address as the server sees it
//   /photos/<nick>.jpg            an account's photo, only when it is a 200 x 250 JPEG
//   /musik/_playlist.html, /musik/<track>, /adverts.txt, /downloads/vezer/cards/<file>
//                                 files of the data folder
Page answerGet(const QString& path, const QString& remoteAddress, const PageSettings& settings);

// The caller's address as the client knows it: an IPv4 client of a dual-stack listener
// comes as ::ffff:a.b.c.d and is given as a.b.c.d.
QString plainAddress(const QString& remote);

// The remote configuration's text (also for --print-addresses).
std::string remoteConfiguration(const PageSettings& settings);

}  // namespace torlin::server
