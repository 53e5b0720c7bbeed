#!/usr/bin/env bash
# Cooks one sound recipe into a clip. The words that recipes use are described in docs/sound.md.
# Usage: cook.sh RECIPE SOUND_FONT OUTPUT
set -euo pipefail
shopt -s inherit_errexit

readonly recipe=$1 sound_font=$2 output=$3
readonly rate=44100
readonly effect_loudness=-23 # dB
readonly peak_ceiling=-3     # dB; leaves room for the music underneath
readonly layer_loudness=-40  # dB; low enough that no pile of layers clips

# shellcheck source=tools/sound/measure.sh
source "$(dirname "$0")/measure.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

layers=() # SoX inputs, each with its volume
seconds=
offset=0
looping=false
reverb=()
# Each layer of each recipe takes another stretch of SoX's one repeatable noise.
seed=$(($(basename "$recipe" | cksum | cut -d' ' -f1) % 10000))

# ---- What ingredients are made with. Together they spell out one SoX command: an input and a chain of effects.

# generate RATE EFFECT...: starts a layer with SoX's synthesiser running at RATE.
generate() { input=(-r "$1" -c 1 -n) chain=("${@:2}"); }

# sample FILE EFFECT...: starts a layer with a recording.
sample() { input=("$1") chain=("${@:2}"); }

# shape EFFECT...: adds SoX effects to the layer.
shape() { chain+=("$@"); }

# perform ABC_FILE WAV_FILE: plays a score on the sound font's instruments, dry.
perform() {
  local report
  # abc2midi succeeds whatever it is given; only its report tells.
  report=$(abc2midi "$1" -o "$work/score.mid")
  if grep -E 'Error|Warning' <<<"$report" >&2; then return 1; fi
  fluidsynth -niq -R 0 -C 0 -g 0.5 -r "$rate" -O s32 -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
    -F "$2" "$sound_font" "$work/score.mid" >&2
}

# ---- What recipes are written with.

length() { seconds=$1; }
level() { offset=$1; }
loop() { looping=true; }

room() {
  case $1 in
    close) reverb=(reverb 22 65 35 70 4 -9) ;;
    chamber) reverb=(reverb 45 55 70 90 10 -7) ;;
    hall) reverb=(reverb 70 45 100 100 20 -4) ;;
    *) echo "$recipe: there is no room called $1" >&2 && return 1 ;;
  esac
}

# at SECONDS[,SECONDS...] DB INGREDIENT [ARGUMENT...]
at() {
  local time layer measured
  for time in ${1//,/ }; do
    layer=$work/layer${#layers[@]}.wav
    seed=$((seed + 1009))
    "${@:3}"
    sox "${input[@]}" -r "$rate" -c 1 -b 32 "$layer" "${chain[@]}" pad "$time"
    measured=$(loudness "$layer")
    layers+=(-v "$(calc "10 ^ (($layer_loudness + $2 - $measured) / 20)")" "$layer")
  done
}

# score ABC_FILE
score() {
  perform "$(dirname "$recipe")/$1" "$work/score.wav"
  layers+=(-v 1 "$work/score.wav")
}

# ---- From layers to a clip.

# mix FILE [EFFECT...]: all layers together, in the room.
mix() {
  local combine=()
  if ((${#layers[@]} > 3)); then combine=(--combine mix); fi
  sox "${combine[@]}" "${layers[@]}" -c 2 "$1" highpass 45 channels 2 pad 0 4 "${reverb[@]}" "${@:2}"
}

# What rings on past the end of a loop is heard over its start, just as if it had been played twice.
mix_loop() {
  mix "$work/mix.wav"
  sox "$work/mix.wav" "$work/tail.wav" trim "$seconds"
  sox -m -v 1 "$work/mix.wav" -v 1 "$work/tail.wav" "$work/clip.wav" trim 0 "$seconds"
}

mix_once() { mix "$work/clip.wav" fade h 0.001 "$seconds" 0.001 fade h 0 "$seconds" "$(calc "$seconds / 6")"; }

master() {
  local wanted allowed format=(-b 16)
  wanted=$(calc "$effect_loudness + $offset - $(loudness "$work/clip.wav")")
  allowed=$(calc "$peak_ceiling - $(peak "$work/clip.wav")")
  if [[ $output == *.ogg ]]; then format=(-C 4); fi
  sox -D "$work/clip.wav" "${format[@]}" "$output" gain "$(calc "$wanted < $allowed ? $wanted : $allowed")"
}

for file in "$(dirname "$recipe")"/ingredients/*.sh "$recipe"; do
  # shellcheck source=/dev/null
  source "$file"
done
: "${seconds:?$recipe gives no length}"
if $looping; then mix_loop; else mix_once; fi
master
