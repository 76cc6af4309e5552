#!/usr/bin/env bash
# The real window: the game in an SDL2 window on a virtual X display (Xvfb),
# clicked with real X events (xdotool), and the saved tap count read back from
# the game's store with sqlite3. Exits 77 (skipped, one line saying why) where
# the virtual display cannot start.
#
#   window_tap.sh TAPSTAGE ASSETS WORK
set -uo pipefail
tapstage="$1"
assets="$2"
work="$3"

skip() {
  echo "SKIPPED: $*"
  exit 77
}
fail() {
  echo "FAILED: $*"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -n 40
  exit 1
}

for tool in Xvfb xdotool sqlite3; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup installs it)"
done

rm -rf "$work"
mkdir -p "$work/data"

xvfb_pid=""
game_pid=""
# Whatever happens, the game and the display go, each by its own id.
cleanup() {
  for pid in $game_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null && timeout 10 tail --pid="$pid" -f /dev/null
    kill -KILL "$pid" 2>/dev/null
  done
  return 0
}
trap cleanup EXIT

# The display picks a free number itself and writes it once it takes clients.
mkfifo "$work/display-number"
exec {displayfd}<>"$work/display-number"
Xvfb -displayfd "$displayfd" -screen 0 1024x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 1 40); do
  read -r -t 0.5 -u "$displayfd" display && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
done
exec {displayfd}>&-
if [ -z "$display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
  skip "Xvfb cannot start here ($(tail -n 1 "$work/xvfb.log" 2>/dev/null))"
fi
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER=dummy
# Under AddressSanitizer the X, GL and D-Bus libraries that SDL loads keep a few
# blocks to the end (some from modules already unloaded, so no suppression can
# name them); the game's own leaks are checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A player past the tutorial, so that the first tap on the home scene counts;
# the one-time notices that would cover the tap target are marked seen. The
# same run, headless, says where the tap target stands on the home scene.
cat >"$work/seed.script" <<'SCRIPT'
set show_prologue bool true
set show_opening_talk bool true
set tutorial_end bool true
set show_line_dress_dialog bool true
set show_app_release_dialog bool true
set is_roulette_help_dialog bool true
wait 5.7
expect-scene 1
locate tapButton
SCRIPT
timeout 60 "$tapstage" --headless --data-dir "$work/data" --assets "$assets" --script "$work/seed.script" \
  >"$work/seed.log" 2>&1 || fail "could not write the starting saved state: $(cat "$work/seed.log")"
# Design point (x, y from the bottom) to a pixel of the half-size window (y from the top).
read -r click_x click_y < <(awk '$1 == "tapButton" && $2 == "at" { printf "%d %d\n", $3 / 2, (1136 - $4) / 2 }' \
  "$work/seed.log")
[ -n "${click_y:-}" ] || fail "the headless run did not locate the tap target: $(cat "$work/seed.log")"

# While it runs the game holds its save for itself, so the count is read from a
# copy of the file and its write-ahead log (SQLite replays the log's whole
# frames when it opens the copy; a read torn by a write in progress is retried).
saved_taps() {
  rm -rf "$work/copy" && mkdir -p "$work/copy"
  cp "$work/data/savedata.sqlite" "$work/copy/" 2>/dev/null || return 0
  cp "$work/data/savedata.sqlite-wal" "$work/copy/" 2>/dev/null
  sqlite3 "$work/copy/savedata.sqlite" "select value from kv where key='tap_count'" 2>/dev/null
}
# The saved count once no click is still on its way (two reads a second apart agree).
settled_taps() {
  local last now
  last="$(saved_taps)"
  for _ in $(seq 1 10); do
    sleep 1
    now="$(saved_taps)"
    [ "$now" = "$last" ] && break
    last="$now"
  done
  echo "$now"
}

# Half the device frame: a 320 x 568 window. At most two minutes of real play.
"$tapstage" --data-dir "$work/data" --assets "$assets" --window-scale 0.5 --seconds 120 \
  >"$work/game.log" 2>&1 &
game_pid=$!

window="$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$game_pid" --name '^tapstage$' 2>/dev/null |
  head -n 1)"
[ -n "$window" ] || fail "no tapstage window appeared on $DISPLAY within 30 s"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { sub("x", " ", $2); print $2 }')
[ "$width" = 320 ] && [ "$height" = 568 ] || fail "the window is ${width}x${height}, not 320x568"

# The boot scenes take a few seconds, so click until a tap is saved (for at
# most a minute: every step here has a bound, so the test ends by itself).
taps=""
attempt=0
deadline=$((SECONDS + 60))
while [ "$SECONDS" -lt "$deadline" ]; do
  attempt=$((attempt + 1))
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before a tap was saved"
  timeout 5 xdotool mousemove --window "$window" "$click_x" "$click_y" click 1 || fail "xdotool could not click"
  sleep 0.5
  taps="$(saved_taps)"
  if [ -n "$taps" ] && [ "$taps" -gt 0 ]; then
    break
  fi
done
[ -n "$taps" ] && [ "$taps" -gt 0 ] || fail "tap_count did not rise after $attempt clicks (saved: '${taps:-none}')"
before="$(settled_taps)"

# Three more clicks on the running home scene, three more taps.
for _ in 1 2 3; do
  timeout 5 xdotool mousemove --window "$window" "$click_x" "$click_y" click 1 || fail "xdotool could not click"
  sleep 0.3
done
after="$(settled_taps)"
[ "$after" -eq $((before + 3)) ] || fail "three clicks took tap_count from $before to $after"

# Asked to stop, the game saves, leaves its window and ends with 128 + the
# signal, as every run of the game does on SIGTERM.
kill -TERM "$game_pid"
timeout 30 tail --pid="$game_pid" -f /dev/null || fail "the game did not end within 30 s of SIGTERM"
wait "$game_pid"
code=$?
game_pid=""
[ "$code" -eq 143 ] || fail "the game exited with code $code after SIGTERM (128 + 15 expected)"
echo "window test: clicks at ($click_x, $click_y) in a real window raised tap_count from 0 to $after"
