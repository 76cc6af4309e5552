#!/bin/bash
# Makes the screenshots under docs/screenshots/ again: the game, headless, plays
# each docs/screenshots/*.script in a fresh data folder of its own at a
# 320 x 568 frame and writes a PNG at each `screenshot` line.
#
#   tools/screenshots.sh [path/to/tapstage]     (default: build/tapstage)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tapstage="${1:-$root/build/tapstage}"
if [ ! -x "$tapstage" ]; then
  echo "screenshots: no game at $tapstage; build it first (cmake --build build --target tapstage)" >&2
  exit 2
fi
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
cd "$root"
for script in docs/screenshots/*.script; do
  name="$(basename "$script" .script)"
  mkdir -p "$data/$name"
  "$tapstage" --headless --frame 320x568 --data-dir "$data/$name" --assets "$root/assets" \
    --log-level warn --script "$script"
done
