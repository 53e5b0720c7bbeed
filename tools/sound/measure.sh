# Measurements that the sound cooker and the sound test share. Each prints one number.
# shellcheck shell=bash

export LC_ALL=C
# -R seeds SoX's noise and dither, so a recipe always cooks to the same bytes.
export SOX_OPTS="-R -V1 --single-threaded"

# calc EXPRESSION: the value of an arithmetic expression with fractions.
calc() { awk "BEGIN { print ($1) }"; }

# statistic LABEL FILE EFFECT...: one figure from the report of SoX's `stats`, which must be the last effect.
statistic() {
  [[ $(sox "$2" -n "${@:3}" 2>&1) =~ $1\ +([^[:space:]]+) ]] && echo "${BASH_REMATCH[1]/-inf/-200}"
}

# peak FILE [EFFECT...]: the highest sample, in dB below full scale.
peak() { statistic "Pk lev dB" "$@" stats; }

# loudness FILE: the loudest tenth of a second in dB, weighted like an ear in front of a phone's speaker.
# The padding is there because `stats` ignores its first five windows.
loudness() { statistic "RMS Pk dB" "$1" remix - highpass 120 bass -4 1500 pad 0.6 0.1 stats -w 0.1; }
