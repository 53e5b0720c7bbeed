# The raw stuff that materials are made of. All of it is quiet, to leave room for resonances.
# shellcheck shell=bash disable=SC2154

# noise white|pink|brown SECONDS [EFFECT...]
noise() { generate "$rate" synth "$1noise" trim "${seed}s" "$2" gain -36 "${@:3}"; }

# burst SECONDS: the instant of a blow, then silence for the struck thing to ring in. Shorter is harder.
burst() { noise white "$1" fade l 0 "$1" "$1" pad 0 1; }

# grains PER_SECOND SECONDS [EFFECT...]: clicks of very uneven strength. Noise times noise is mostly near zero.
# PER_SECOND divides 6300, because they are spread out in two steps: SoX takes none larger than 256.
grains() {
  generate "$1" synth whitenoise synth whitenoise fmod synth whitenoise fmod \
    trim "${seed}s" "$2" gain -12 upsample $((6300 / $1)) upsample $((rate / 6300)) "${@:3}"
}

# band SECONDS WIDTH_HZ FROM_HZ/TO_HZ [EFFECT...]: a band of noise whose middle glides.
band() { noise white "$1" gain 18 lowpass "$2" synth "$1" sine fmod "$3" "${@:4}"; }

# glide SECONDS FROM_HZ/TO_HZ [EFFECT...]: a pure tone that glides.
glide() { generate "$rate" synth "$1" sine "$2" gain -24 "${@:3}"; }

# resonate DB Q HZ...: gives a layer the body of a thing that rings at these pitches.
resonate() {
  local pitch
  for pitch in "${@:3}"; do shape equalizer "$pitch" "$2q" "$1"; done
}

# judder DEPTH: makes a layer uneven, with three tremolos that never fall into step.
judder() { shape tremolo 5.3 "$(($1 * 2 / 3))" tremolo 13.7 "$1" tremolo 31.1 "$1"; }

# swell SECONDS [EFFECT...]: comes in quickly and eases out, like the things that the game moves.
swell() { shape fade q "$(calc "$1 / 8")" "$1" "$(calc "$1 / 2")" "${@:2}"; }
