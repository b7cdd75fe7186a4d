#pragma once

#include "server/game_table.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <map>
#include <set>

class QTcpSocket;

namespace torlin::server {

struct TableLimits {
    // A connection that has not greeted by then is not a player.
    int greetingTimeoutMs = 15000;
    // How often the table looks for lobby seats whose player never connected; such a seat
    // is freed at the second look that still finds it so.
    int unclaimedSeatCheckMs = 30000;
    // A player that reads nothing while the others play is dropped, not buffered for ever:
    // once this much waits in our buffer, on top of the kernel's send buffer below.
    qint64 maxUnsentBytes = 64 * 1024;
    // Records are 50 bytes; a player over a thousand records behind is lost anyway.
    int sendBufferBytes = 64 * 1024;
};

// One game table on its own TCP port: moves bytes between the sockets and the table.
class TableListener final : public QObject, private TableHost {
public:
    TableListener(int tableNo, Store& store, TableLimits limits = {}, QObject* parent = nullptr);
    ~TableListener() override;

    bool listen(const QHostAddress& address, quint16 port);
    QString errorString() const { return server_.errorString(); }
    quint16 port() const { return server_.serverPort(); }
    const GameTable& table() const { return table_; }

private:
    void accept();
    void send(int connection, const std::string& bytes) override;
    void close(int connection) override;
    std::string shuffledDeal() override;
    std::optional<SeatPlayer> lobbySeat(int seat) override;
    void freeLobbySeat(int seat) override;
    void recordGame(const std::array<SeatPlayer, SeatsPerTable>& players,
                    const std::array<long long, SeatsPerTable>& results) override;

    int tableNo_;
    Store& store_;
    TableLimits limits_;
    QTcpServer server_;
    GameTable table_;
    QTimer unclaimedSeatCheck_;
    std::map<int, QTcpSocket*> sockets_;
    std::set<int> stalled_;  // dropped for reading nothing, not yet gone
    int nextConnection_ = 1;
};

// Shuffles 36 cards with the system's cryptographic source: every order equally likely.
std::string cryptographicDeal();

}  // namespace torlin::server
