#include "server/table_listener.h"

#include "engine/card_tables.h"
#include "net/game_message.h"
#include "server/server_log.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <numeric>

namespace torlin::server {

namespace {

// Sockets beyond this many at one table are closed at once: four players and a few retries.
constexpr std::size_t MaxConnections = 32;
constexpr int CloseTimeoutMs = 5000;

}  // namespace

std::string cryptographicDeal() {
    std::array<int, engine::CardCount> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    QRandomGenerator* random = QRandomGenerator::system();
    for (std::size_t index = numbers.size() - 1; index > 0; --index) {
        std::swap(numbers[index], numbers[random->bounded(static_cast<quint32>(index + 1))]);
    }
    engine::Deck deck;
    for (int position = 1; position <= engine::CardCount; ++position) {
        const engine::CardCode card = engine::cardFromNumber(numbers[static_cast<std::size_t>(position - 1)]);
        deck[position] = {card, engine::rankValue(card.rank), 0};
    }
    // The online deal carries no initial score.
    return net::encodeDeal(deck, 20).substr(0, net::OnlineDealLength);
}

TableListener::TableListener(int tableNo, Store& store, TableLimits limits, QObject* parent)
    : QObject(parent), tableNo_(tableNo), store_(store), limits_(limits), table_(*this) {
    connect(&server_, &QTcpServer::newConnection, this, &TableListener::accept);
    connect(&unclaimedSeatCheck_, &QTimer::timeout, this, [this] { table_.freeUnclaimedSeats(); });
}

TableListener::~TableListener() {
    for (auto& [connection, socket] : sockets_) socket->disconnect(this);
}

bool TableListener::listen(const QHostAddress& address, quint16 port) {
    if (!server_.listen(address, port)) return false;
    unclaimedSeatCheck_.start(limits_.unclaimedSeatCheckMs);
    return true;
}

void TableListener::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        if (sockets_.size() >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A record goes out at once, not held back until the previous one is acknowledged.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (limits_.sendBufferBytes > 0) {
            socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, limits_.sendBufferBytes);
        }
        const int connection = nextConnection_++;
        sockets_[connection] = socket;
        table_.opened(connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection, socket] {
            const QByteArray bytes = socket->readAll();
            table_.received(connection, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, connection, socket] {
            stalled_.erase(connection);
            if (sockets_.erase(connection) > 0) table_.closed(connection);
            socket->deleteLater();
        });
        QTimer::singleShot(limits_.greetingTimeoutMs, socket, [this, connection] {
            if (!sockets_.contains(connection)) return;
            for (int seat = 1; seat <= SeatsPerTable; ++seat) {
                if (table_.connectionOf(seat) == connection) return;
            }
            sockets_.at(connection)->abort();
        });
    }
}

void TableListener::send(int connection, const std::string& bytes) {
    const auto found = sockets_.find(connection);
    if (found == sockets_.end()) return;
    QTcpSocket* socket = found->second;
    if (socket->bytesToWrite() > limits_.maxUnsentBytes) {
        if (!stalled_.insert(connection).second) return;  // already being dropped
        logLine(QStringLiteral("table %1: dropping a player that reads nothing").arg(tableNo_));
        // Reported to the table when the socket tells us it is gone, never from inside a send.
        QTimer::singleShot(0, socket, [socket] { socket->abort(); });
        return;
    }
    socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void TableListener::close(int connection) {
    const auto found = sockets_.find(connection);
    if (found == sockets_.end()) return;
    QTcpSocket* socket = found->second;
    sockets_.erase(found);
    QTimer::singleShot(0, socket, [socket] { socket->disconnectFromHost(); });
    QTimer::singleShot(CloseTimeoutMs, socket, [socket] { socket->abort(); });
}

std::string TableListener::shuffledDeal() {
    logLine(QStringLiteral("table %1: deal").arg(tableNo_));
    return cryptographicDeal();
}

std::optional<SeatPlayer> TableListener::lobbySeat(int seat) {
    try {
        return store_.seat(tableNo_, seat);
    } catch (const StoreError& error) {
        logLine(QStringLiteral("table %1: %2").arg(tableNo_).arg(QString::fromStdString(error.what())));
        return std::nullopt;
    }
}

void TableListener::freeLobbySeat(int seat) {
    try {
        store_.clearSeat(tableNo_, seat);
    } catch (const StoreError& error) {
        logLine(QStringLiteral("table %1: %2").arg(tableNo_).arg(QString::fromStdString(error.what())));
    }
}

void TableListener::recordGame(const std::array<SeatPlayer, SeatsPerTable>& players,
                               const std::array<long long, SeatsPerTable>& results) {
    logLine(QStringLiteral("table %1: results %2 %3 %4 %5")
                .arg(tableNo_)
                .arg(results[0])
                .arg(results[1])
                .arg(results[2])
                .arg(results[3]));
    try {
        store_.recordTableGame(players, results);
    } catch (const StoreError& error) {
        logLine(QStringLiteral("table %1: %2").arg(tableNo_).arg(QString::fromStdString(error.what())));
    }
}

}  // namespace torlin::server
