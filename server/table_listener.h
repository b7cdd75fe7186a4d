#pragma once

#include "server/game_table.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <map>

class QTcpSocket;

namespace torlin::server {

// One game table on its own TCP port: moves bytes between the sockets and the table.
class TableListener final : public QObject, private TableHost {
public:
    TableListener(int tableNo, Store& store, QObject* parent = nullptr);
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
    QTcpServer server_;
    GameTable table_;
    std::map<int, QTcpSocket*> sockets_;
    int nextConnection_ = 1;
};

// Shuffles 36 cards with the system's cryptographic source: every order equally likely.
std::string cryptographicDeal();

}  // namespace torlin::server
