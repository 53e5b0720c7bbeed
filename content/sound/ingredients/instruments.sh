# Sampled instruments.
# shellcheck shell=bash disable=SC2154

# General MIDI programs.
declare -rA programs=(
  [celesta]=8 [glockenspiel]=9 [music_box]=10 [vibraphone]=11 [marimba]=12 [xylophone]=13 [bells]=14
  [tremolo_strings]=44 [pizzicato]=45 [harp]=46 [timpani]=47 [choir]=52 [bassoon]=70 [clarinet]=71
  [flute]=73 [bowed_glass]=92 [kalimba]=108 [taiko]=116
)

# General MIDI percussion keys, as ABC notes.
declare -rA drums=([cymbal]="^C," [claves]="^d" [triangle]="a" [bell_tree]="=c'" [castanets]="^c'")

# notes NOTES_PER_SECOND ABC DIRECTIVE...: a line of ABC in D major, starting at its first sound.
notes() {
  {
    printf '%s\n' X:1 M:none L:1/16 "Q:1/4=$(($1 * 15))" '%%propagate-accidentals not' K:D
    printf '%%%%MIDI %s\n' "beat 90 90 90 1" "${@:3}"
    echo "$2"
  } >"$work/phrase.abc"
  perform "$work/phrase.abc" "$work/phrase.wav"
  sample "$work/phrase.wav" remix - norm -12 silence 1 1s -55d
}

# phrase INSTRUMENT NOTES_PER_SECOND ABC [EFFECT...]
phrase() { notes "$2" "$3" "program ${programs[$1]}"; shape "${@:4}"; }

# hit DRUM [EFFECT...]
hit() { notes 1 "${drums[$1]}2" "channel 10"; shape "${@:2}"; }
