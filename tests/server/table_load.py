#!/usr/bin/python3
"""A load run by hand, not part of ctest: every game table of a running torlin-server full
of scripted players playing whole games at once, and a count of every record.

    tests/server/table_load.py [--http-port 8080] [--game-base-port 25700] [--tables 10]
                               [--games 5] [--deals 4] [--moves 30]

Each game: the four seats taken in the lobby through the web service, four connections
greeting, the deal, then for each deal `--moves` rounds in which every seat in turn sends a
game record ("h") or a chat line ("s") that the other three must receive exactly, in order;
"bnext" from seat 1 between deals; at the end "o" with the results from seat 1, "e" to all
four and the server closing them. Afterwards each player's tournament standing must count
every game and every result. Prints the counts and the time a record takes to reach the
other three."""
import argparse
import asyncio
import statistics
import sys
import time
import urllib.parse
import urllib.request

RECORD = 50
DEAL = 109
AGENT = {"User-Agent": "IodhhUysvTwks", "Content-Type": "application/x-www-form-urlencoded"}
ORDER = (1, 3, 2, 4)  # the playing order of the seats


class Lost(Exception):
    pass


def record(text, seat):
    return (text + "#" * RECORD)[:RECORD - 1].encode("ascii") + str(seat).encode("ascii")


def nick(table, seat):
    return f"Load{table:02d}S{seat}"


def post(port, path, body):
    request = urllib.request.Request(f"http://127.0.0.1:{port}{path}", body.encode("ascii"), AGENT)
    return urllib.request.urlopen(request, timeout=60).read().decode("cp1251")


class Player:
    def __init__(self, seat, reader, writer):
        self.seat, self.reader, self.writer = seat, reader, writer
        self.buffer = b""

    async def next_record(self):
        """The next record from the server: a deal is 109 bytes, everything else 50."""
        while True:
            length = DEAL if self.buffer[:1] == b"b" else RECORD
            if len(self.buffer) >= length:
                taken, self.buffer = self.buffer[:length], self.buffer[length:]
                return taken
            chunk = await asyncio.wait_for(self.reader.read(65536), 30)
            if not chunk:
                raise Lost(f"seat {self.seat}: connection closed with {self.buffer!r} unread")
            self.buffer += chunk

    def send(self, data):
        self.writer.write(data)


class Counts:
    def __init__(self):
        self.sent = self.received = self.deals = self.games = 0
        self.latencies = []
        self.failures = []


async def play_game(table, game, options, counts):
    port = options.game_base_port + table
    for seat in range(1, 5):
        s = str(seat)
        body = (f"client4on{s}=0&gid=53&num={table}&can=1&nick{s}={nick(table, seat)}&score{s}=0&kon{s}=0"
                f"&rating{s}=0&country{s}=Russia&city{s}=Moscow&sex{s}=M&ip{s}=127.0.0.1")
        answer = await asyncio.to_thread(post, options.http_port, "/tournament", body)
        if answer != "ok":
            raise Lost(f"table {table}: seat {seat} not taken: {answer!r}")
    players = {}
    for seat in range(1, 5):
        reader, writer = await asyncio.open_connection("127.0.0.1", port)
        players[seat] = Player(seat, reader, writer)
        players[seat].send(record(f"connect{seat}", seat))

    async def same_deal():
        deals = [await players[seat].next_record() for seat in range(1, 5)]
        if deals[0][:1] != b"b" or len(deals[0]) != DEAL or any(deal != deals[0] for deal in deals):
            raise Lost(f"table {table}: the four deals differ or are no deals")
        counts.deals += 1

    await same_deal()
    for deal in range(options.deals):
        for move in range(options.moves):
            for seat in ORDER:
                # A chat line every seventh record; the text says who sent what.
                text = (f"s{seat}{deal % 10}{move:05d}" if move % 7 == 6 else f"h{seat}{deal % 10}{move:06d}")[:9]
                sent = record(text, seat)
                started = time.perf_counter()
                players[seat].send(sent)
                counts.sent += 1
                for other in range(1, 5):
                    if other == seat:
                        continue
                    got = await players[other].next_record()
                    if got != sent:
                        raise Lost(f"table {table} game {game} deal {deal}: seat {other} got {got!r}, not {sent!r}")
                    counts.received += 1
                counts.latencies.append(time.perf_counter() - started)
        if deal + 1 < options.deals:
            players[1].send(record("bnext", 1))
            await same_deal()
    results = [12 + game, -5, table, 3]
    players[1].send(record("o" + "".join(f"{value:5d}" for value in results), 1))
    for seat in range(1, 5):
        if (await players[seat].next_record())[:1] != b"e":
            raise Lost(f"table {table} game {game}: seat {seat} got no end notice")
        if await asyncio.wait_for(players[seat].reader.read(1), 30) != b"":
            raise Lost(f"table {table} game {game}: seat {seat} not closed after the end")
        players[seat].writer.close()
    counts.games += 1
    return results


async def play_table(table, options, counts):
    totals = [0, 0, 0, 0]
    try:
        for game in range(options.games):
            results = await play_game(table, game, options, counts)
            totals = [total + result for total, result in zip(totals, results)]
    except (Lost, OSError, asyncio.TimeoutError) as error:
        counts.failures.append(f"table {table}: {error!r}")
    return totals


def standing(port, player):
    answer = post(port, "/tournament", f"readrating53=0&nick={player}")
    score, rating, games = answer.strip("$").split()
    return int(score), int(games)


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--http-port", type=int, default=8080)
    parser.add_argument("--game-base-port", type=int, default=25700)
    parser.add_argument("--tables", type=int, default=10)
    parser.add_argument("--games", type=int, default=5)
    parser.add_argument("--deals", type=int, default=4)
    parser.add_argument("--moves", type=int, default=30)
    options = parser.parse_args()

    tables = range(1, options.tables + 1)
    before = {}
    for table in tables:
        for seat in range(1, 5):
            body = (f"nick={nick(table, seat)}&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=M"
                    "&email=a@b.c&dater=01.02.2024&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0")
            if post(options.http_port, "/account", body) not in ("ok", "is"):
                sys.exit(f"cannot create the account {nick(table, seat)}")
            before[nick(table, seat)] = standing(options.http_port, nick(table, seat))

    counts = Counts()
    started = time.perf_counter()
    totals = await asyncio.gather(*(play_table(table, options, counts) for table in tables))
    elapsed = time.perf_counter() - started

    wrong = []
    for table, table_totals in zip(tables, totals):
        for seat in range(1, 5):
            player = nick(table, seat)
            score, games = standing(options.http_port, player)
            played = options.games if not any(f"table {table}:" in f for f in counts.failures) else None
            if played is not None and (games - before[player][1] != played or
                                       score - before[player][0] != table_totals[seat - 1]):
                wrong.append(f"{player}: {games - before[player][1]} games, score +{score - before[player][0]}")

    latencies = sorted(counts.latencies)
    print(f"tables {options.tables}, games per table {options.games}, deals per game {options.deals}, "
          f"moves per deal {options.moves} per seat")
    print(f"games finished {counts.games} of {options.tables * options.games}, deals received {counts.deals}")
    print(f"records sent {counts.sent}, relayed records received {counts.received} "
          f"(expected {3 * counts.sent}), lost or wrong {3 * counts.sent - counts.received}")
    print(f"time {elapsed:.2f} s, records relayed per second {counts.received / elapsed:.0f}")
    if latencies:
        print(f"record to all three others: median {statistics.median(latencies) * 1000:.2f} ms, "
              f"99th percentile {latencies[int(len(latencies) * 0.99)] * 1000:.2f} ms, "
              f"max {latencies[-1] * 1000:.2f} ms")
    print(f"standings not matching the games played: {len(wrong)}")
    for line in counts.failures + wrong:
        print("  " + line)
    sys.exit(1 if counts.failures or wrong or counts.received != 3 * counts.sent else 0)


if __name__ == "__main__":
    asyncio.run(main())
