# What the tower and the cottage are made of. Each takes further SoX effects; `speed` makes a thing smaller or larger.
# shellcheck shell=bash disable=SC2154

# ---- Blows: NAME [EFFECT...]

wood_knock() { burst 0.04; resonate 22 5 230 410 690 1130; shape lowpass 2600 "$@"; }
stone_knock() { burst 0.07; resonate 16 4 330 870 1490 2350; shape lowpass 4200 "$@"; }
stone_thud() { noise pink 0.7 fade l 0.002 0.7 0.7; resonate 12 2 95 190 340; shape lowpass 1100 "$@"; }
clay_knock() { burst 0.02; resonate 30 9 540 1260 1970 2890; shape lowpass 4500 "$@"; }
metal_clink() { burst 0.012; resonate 42 36 1870 2960 4410 6230; shape highpass 700 lowpass 8000 "$@"; }
iron_clank() { burst 0.03; resonate 34 16 310 587 943 1420 2170 3080; shape lowpass 5000 "$@"; }
latch_click() { burst 0.025; resonate 20 8 1350 2480 3900; shape highpass 500 lowpass 6500 "$@"; }
footstep() { noise pink 0.3 fade l 0.004 0.3 0.3; resonate 12 3 170 420 950; shape lowpass 2400 "$@"; }
paw() { burst 0.06; resonate 18 4 980 1720; shape highpass 500 lowpass 3400 "$@"; }
drip() { glide 0.12 700/2600 fade l 0.002 0.12 0.115 "$@"; }

# ---- Rubbing: NAME SECONDS [EFFECT...]

wood_slide() { noise pink "$1"; resonate 11 4 260 470 820 1350; judder 35; swell "$1" lowpass 2300 "${@:2}"; }
stone_slide() { grains 2100 "$1"; resonate 11 2 140 310 640; judder 55; swell "$1" lowpass 1900 "${@:2}"; }
metal_slide() { noise pink "$1"; resonate 20 18 1120 1790 2870; judder 30; swell "$1" bandpass 1600 0.6q "${@:2}"; }
paper() { grains 3150 "$1"; judder 70; swell "$1" highpass 900 lowpass 6000 "${@:2}"; }

# creak SECONDS FROM_HZ:TO_HZ: a hinge or a rope sticks and slips that often.
creak() {
  generate "$rate" synth "$1" sawtooth "$2" gain -36 highpass 500 flanger 2 3 0 90 3.1
  resonate 17 7 520 890 1370 2050
  judder 40
  swell "$1" lowpass 2600 "${@:3}"
}

# ratchet SECONDS FROM_HZ:TO_HZ: a pawl runs over that many teeth a second.
ratchet() {
  generate "$rate" synth "$1" sawtooth "$2" gain -30 highpass 900
  resonate 22 7 1050 1830 3100
  shape lowpass 5000 fade q 0 "$1" 0.05 "${@:3}"
}

# ---- The elements: NAME SECONDS [EFFECT...]

rumble() { noise pink "$1" lowpass 240; judder 50; swell "$@"; }
rubble() { grains 63 "$1"; resonate 18 3 480 1050 1900; shape lowpass 3600 fade t 0 "$1" "$1" "${@:2}"; }
flame() { noise pink "$1" highpass 130 lowpass 850; judder 45; swell "$@"; }
embers() { grains 45 "$1"; resonate 12 2 1700 3300; swell "$1" highpass 900 lowpass 7000 "${@:2}"; }
frost() { grains 175 "$1"; resonate 24 22 2630 3710 5120 6900; swell "$1" highpass 1500 lowpass 8000 "${@:2}"; }
steam() { noise white "$1" bandpass 3800 0.9q; judder 15; swell "$@"; }
water() { noise pink "$1" highpass 300 lowpass 3800 flanger 3 6 45 80 1.7; judder 35; swell "$@"; }

# whoosh SECONDS FROM_HZ/TO_HZ: air parts round something.
whoosh() { band "$1" 330 "$2" fade h "$(calc "$1 * 0.3")" "$1" "$(calc "$1 * 0.69")" "${@:3}"; }
