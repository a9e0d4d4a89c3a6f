#!/usr/bin/env bash
# Makes the 36 speech clips in Sound/ with espeak-ng and sox: 22.05 kHz mono 16-bit PCM, silence trimmed,
# every clip brought to the same loudness. The clips are committed; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")/.."

voice=en-gb
words_per_minute=160
target_rms_db=-20   # loudness every clip is brought to

# file name (without .wav) and what it says. A digit inside a number ends with a comma so the voice keeps
# going; the last digit of a text ends with a full stop so the voice falls.
clips=(
  "0|zero," "1|one," "2|two," "3|three," "4|four," "5|five," "6|six," "7|seven," "8|eight," "9|nine,"
  "0Stop|zero." "1Stop|one." "2Stop|two." "3Stop|three." "4Stop|four." "5Stop|five." "6Stop|six."
  "7Stop|seven." "8Stop|eight." "9Stop|nine."
  "Plus|plus," "Minus|minus," "Multiply|times," "Divide|divided by," "OpenBracket|open bracket,"
  "CloseBracket|close bracket," "Point|point," "Equals|equals,"
  "Clear|clear." "Help|help." "History|history." "PrefConv|preferences and conversions."
  "CopyQ|copy question." "CopyA|copy answer." "PasteToQ|paste into question."
  "PasteAToQ|paste answer into question."
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p Sound

rms_db() { sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}'; }

for clip in "${clips[@]}"; do
  name=${clip%%|*}
  text=${clip#*|}
  espeak-ng -v "$voice" -s "$words_per_minute" -w "$work/raw.wav" "$text"
  # Trim the silence at both ends (the second pass works on the reversed clip), with short fades so the
  # cut makes no click.
  sox -D -V1 "$work/raw.wav" "$work/trimmed.wav" \
    silence 1 0.01 -45d fade h 0.005 reverse silence 1 0.01 -45d fade h 0.005 reverse
  gain=$(awk -v t="$target_rms_db" -v r="$(rms_db "$work/trimmed.wav")" 'BEGIN {printf "%.2f", t - r}')
  # -l: a limiter keeps the loud vowels of a quiet word from clipping after the gain.
  sox -D -V1 "$work/trimmed.wav" -r 22050 -c 1 -b 16 -e signed-integer "Sound/$name.wav" gain -l "$gain"
  echo "$name.wav: \"$text\" $(soxi -D "Sound/$name.wav") s, RMS $(rms_db "Sound/$name.wav") dB"
done
