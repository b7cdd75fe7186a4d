#!/usr/bin/env bash
# Local-network games between real torlin-sim processes on loopback.
#   lan_game_test.sh SIM play N      N people play one game; every process prints the same deals
#   lan_game_test.sh SIM kill-client a client is killed mid-game; everybody else stops with an error
#   lan_game_test.sh SIM kill-host   the host is killed mid-game; every client stops with an error
#   lan_game_test.sh SIM closed-port nobody listens; the client gives up after its time-out
set -uo pipefail

sim=$1
mode=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; for f in "$work"/*; do echo "--- $f" >&2; cat "$f" >&2; done; exit 1; }

# Starts the host on a free port: tries random ports until one listens.
start_host() {
  local people=$1 seed=$2
  for _ in $(seq 1 20); do
    port=$((20000 + RANDOM % 40000))
    "$sim" --lan-host "$port" --players "$people" --seed "$seed" --initial-score 20 >"$work/1.out" 2>"$work/1.err" &
    host_pid=$!
    sleep 0.2
    if kill -0 "$host_pid" 2>/dev/null; then return 0; fi
  done
  fail "no free port"
}

start_clients() {
  local people=$1
  client_pids=()
  for player in $(seq 2 "$people"); do
    "$sim" --lan-join "127.0.0.1:$port" --name "Pl$player" --connect-timeout 10 >"$work/$player.out" 2>"$work/$player.err" &
    client_pids+=($!)
  done
}

wait_for_first_deal() {
  for _ in $(seq 1 500); do
    [[ -s "$work/$1.out" ]] && return 0
    sleep 0.01
  done
  fail "player $1 printed no deal"
}

expect_exit() {
  local pid=$1 expected=$2 who=$3
  wait "$pid"
  local code=$?
  [[ $code == "$expected" ]] || fail "$who exited with $code, expected $expected"
}

case $mode in
  play)
    people=$3
    for seed in 1 2; do
      start_host "$people" "$seed"
      start_clients "$people"
      expect_exit "$host_pid" 0 host
      for pid in "${client_pids[@]}"; do expect_exit "$pid" 0 client; done
      for player in $(seq 2 "$people"); do
        cmp -s "$work/1.out" "$work/$player.out" || fail "player $player saw another game"
      done
      last=$(tail -n 1 "$work/1.out")
      [[ $last =~ \"results\":\ \[(-?[0-9]+),\ (-?[0-9]+),\ (-?[0-9]+),\ (-?[0-9]+)\] ]] || fail "no results: $last"
      sum=$((BASH_REMATCH[1] + BASH_REMATCH[2] + BASH_REMATCH[3] + BASH_REMATCH[4]))
      [[ $sum == 0 ]] || fail "results add up to $sum"
      grep -q '"results": null' "$work/1.out" || fail "only one deal"
      head -n 1 "$work/1.out" | grep -qE '^\{"deal": 1, "scores": \[-?[0-9]+, -?[0-9]+, -?[0-9]+, -?[0-9]+\], "results": null\}$' \
        || fail "deal line: $(head -n 1 "$work/1.out")"
    done
    ;;
  kill-client)
    # Seed 3 plays a long game, so the kill always lands mid-game.
    start_host 4 3
    start_clients 4
    wait_for_first_deal 3
    kill -9 "${client_pids[1]}"
    expect_exit "$host_pid" 1 host
    expect_exit "${client_pids[0]}" 1 "player 2"
    expect_exit "${client_pids[2]}" 1 "player 4"
    grep -qE "player [2-4] left the game" "$work/1.err" || fail "the host did not say who left"
    grep -q "interrupted" "$work/4.err" || fail "the others were not told"
    ;;
  kill-host)
    start_host 3 3
    start_clients 3
    wait_for_first_deal 2
    kill -9 "$host_pid"
    for pid in "${client_pids[@]}"; do expect_exit "$pid" 1 client; done
    grep -q "lost the connection" "$work/2.err" || fail "player 2 did not notice"
    ;;
  closed-port)
    port=$((20000 + RANDOM % 40000))
    "$sim" --lan-join "127.0.0.1:$port" --name Lone --connect-timeout 1 >"$work/2.out" 2>"$work/2.err"
    [[ $? == 1 ]] || fail "joining nothing did not fail"
    grep -q "no game at 127.0.0.1:$port" "$work/2.err" || fail "no clear message"
    ;;
  *) fail "unknown mode $mode" ;;
esac
