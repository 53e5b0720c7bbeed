#!/usr/bin/env bash
# Measures the cooked clips for faults that a player would hear.
# Usage: clips_test.sh CLIP...
set -euo pipefail

# shellcheck source=tools/sound/measure.sh
source "$(dirname "$0")/../../tools/sound/measure.sh"

readonly loops=" music mouse_steps "
readonly taps=" tap system_button_tap button_tap dial_switch switch set_item lock_key get_item shutter "
failures=0

# expect WHAT VALUE LOW HIGH
expect() {
  local rounded
  printf -v rounded %.0f "${2:?$name: $1 could not be measured}"
  if ((rounded >= $3 && rounded <= $4)); then return; fi
  echo "$name: $1 is $2, not between $3 and $4"
  failures=$((failures + 1))
}

# A click is a burst of treble, so there must be next to none where the end of a loop meets its start.
check_seam() {
  local join=(repeat 1 trim "$(calc "$(soxi -D "$1") - 0.5")" 1 highpass 8000 highpass 8000)
  expect "the treble at the seam" "$(peak "$1" "${join[@]}" trim 0.499 0.002)" -200 -60
}

check_ends() {
  expect "the first sample" "$(peak "$1" trim 0 1s)" -200 -60
  expect "the last 5 ms" "$(peak "$1" trim -0.005)" -200 -55
}

check_music() {
  expect "the length" "$(soxi -D "$1")" 120 600
  expect "the loudness" "$(loudness "$1")" -36 -31
}

check_effect() { expect "the loudness" "$(loudness "$1")" -28 -21; }

for clip in "$@"; do
  name=$(basename "${clip%.*}")
  expect "the peak" "$(peak "$clip")" -20 -3
  if [[ $name == music ]]; then check_music "$clip"; else check_effect "$clip"; fi
  if [[ $loops == *" $name "* ]]; then check_seam "$clip"; else check_ends "$clip"; fi
  if [[ $taps == *" $name "* ]]; then expect "the first 10 ms" "$(peak "$clip" trim 0 0.01)" -22 0; fi
done
echo "$# clips, $failures faults"
(($# > 0 && failures == 0))
