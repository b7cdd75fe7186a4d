#!/usr/bin/env bash
# An installed game keeps its records in the user's data folder: it installs into a temporary
# prefix, the prefix is made read-only, and two self-played games start from it.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
chmod -R a-w "$work/prefix"
touch "$work/before"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_DATA_DIRS="$work/prefix/share"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
folder="$XDG_DATA_HOME/torlin/Torlin"
for run in 1 2; do
  timeout 300 "$work/prefix/bin/torlin" --self-play >/dev/null 2>&1 || { echo "run $run failed"; exit 1; }
  # Both games are in the same club and history: the second start found the first one's folder.
  players=$(grep -c '^Computer' "$folder/Torlin.clb" || true)
  games=$(grep -c 'Computer' "$folder/History/Torlin_I0001.hst" || true)
  if [[ $players != "$run" || $games != "$run" ]]; then
    echo "after run $run: $players club records and $games history lines for Computer"
    exit 1
  fi
done
written=$(find "$work/prefix" -newer "$work/before" | wc -l)
if [[ $written != 0 ]]; then
  echo "the installed files changed"
  exit 1
fi
