#!/bin/bash
# Measures the windowed game's resident memory on a virtual display at 540x960: at the title, and in play, once it
# has started a new game, sat through the opening and turned through a few views.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh xvfb xdotool

game=${1:-build/release/tarnwick}
display=:$((RANDOM % 400 + 100))
data=$(mktemp -d)
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp &
xvfb=$!
trap 'kill $game_pid $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
DISPLAY=$display "$game" --size 540x960 --data-dir "$data" >/dev/null 2>&1 &
game_pid=$!
window=$(DISPLAY=$display xdotool search --sync --pid $game_pid | head -1)

resident() { awk '/VmRSS/ { printf "%d", $2 / 1024 }' "/proc/$game_pid/status"; }
peak=0
wait_and_sample() {
  for ((i = 0; i < $1 * 5; ++i)); do
    sleep 0.2
    now=$(resident)
    if ((now > peak)); then peak=$now; fi
  done
}
click() {
  DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1
  wait_and_sample 3
}

wait_and_sample 8
echo "title: $(resident) MB"
click 270 632  # start a new game
wait_and_sample 60  # the opening, after which the player is in the hall of 4F
for ((turn = 0; turn < 4; ++turn)); do click 500 794; done  # turn right, round the hall
click 459 442  # walk out to the terrace
click 270 790  # and back
wait_and_sample 12  # long enough for the game to give back at rest what it no longer uses
echo "in the game: $(resident) MB, at most $peak MB"
