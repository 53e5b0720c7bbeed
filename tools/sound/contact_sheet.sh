#!/usr/bin/env bash
# Draws the spectrograms of some clips side by side. Needs ImageMagick.
# Usage: contact_sheet.sh SHEET.png CLIP...
set -euo pipefail

# shellcheck source=tools/sound/measure.sh
source "$(dirname "$0")/measure.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tiles=()
for clip in "${@:2}"; do
  name=$(basename "${clip%.*}")
  sox "$clip" -n remix - rate 20k spectrogram -r -x 320 -y 129 -z 70 -Z -20 -o "$work/$name.png"
  tiles+=(-label "$name  $(printf '%.2f s  %.0f dB' "$(soxi -D "$clip")" "$(loudness "$clip")")" "$work/$name.png")
done
montage -font DejaVu-Sans "${tiles[@]}" -tile 6x -geometry +3+3 "$1"
