#!/usr/bin/env bash
# Synthesises the chime and alarm sounds of data/Sounds/ with sox: short,
# 16-bit PCM mono WAV at 22,050 Hz.  sox runs with -R (repeatable noise) and -D (no dither), so
# the files come out the same on every run.
# Usage: make_sounds.sh DATADIR
set -euo pipefail
out="$1/Sounds"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

SOX=(sox -R -D -q)
FMT=(-r 22050 -b 16 -c 1)

# bell NAME FREQ SECONDS: a struck bell, the fundamental with its inharmonic
# partials, each dying away on a logarithmic fade.
bell() {
  local name=$1 f=$2 len=$3
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/$name.a.wav" synth "$len" sine "$f" fade l 0.003 "$len" "$len" vol 0.50
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/$name.b.wav" synth "$len" sine "$(echo "$f*2.00" | bc)" fade l 0.003 "$len" "$(echo "$len*0.9" | bc)" vol 0.22
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/$name.c.wav" synth "$len" sine "$(echo "$f*2.76" | bc)" fade l 0.003 "$len" "$(echo "$len*0.6" | bc)" vol 0.12
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/$name.d.wav" synth "$len" sine "$(echo "$f*5.40" | bc)" fade l 0.002 "$len" "$(echo "$len*0.3" | bc)" vol 0.06
  "${SOX[@]}" -m "$tmp/$name.a.wav" "$tmp/$name.b.wav" "$tmp/$name.c.wav" "$tmp/$name.d.wav" "$tmp/$name.wav"
}

# tune OUT SPACING NOTE... : bells struck one after another, each ringing on.
tune() {
  local out=$1 gap=$2 len=$3
  shift 3
  local parts=() i=0
  for f in "$@"; do
    bell "n$i" "$f" "$len"
    "${SOX[@]}" "$tmp/n$i.wav" "$tmp/p$i.wav" pad "$(echo "$i*$gap" | bc)"
    parts+=("$tmp/p$i.wav")
    i=$((i + 1))
  done
  if [ ${#parts[@]} -eq 1 ]; then
    cp "${parts[0]}" "$tmp/mix.wav"
  else
    "${SOX[@]}" -m "${parts[@]}" "$tmp/mix.wav"
  fi
  "${SOX[@]}" "$tmp/mix.wav" "${FMT[@]}" "$out" norm -3
}

# CHIME: a falling three-note door chime.
tune "$out/CHIME.WAV" 0.45 1.8 659.25 523.25 392.00
# CHIME2: a rising glockenspiel arpeggio.
tune "$out/CHIME2.WAV" 0.16 1.2 1046.5 1318.5 1568.0 2093.0
# BIG BEN: the first phrase of the quarter chimes, then the hour bell.
tune "$tmp/quarters.wav" 0.55 1.6 415.30 369.99 329.63 246.94
bell hour 164.81 3.5
"${SOX[@]}" "$tmp/hour.wav" "$tmp/hourlate.wav" pad 2.4
"${SOX[@]}" -m "$tmp/quarters.wav" "$tmp/hourlate.wav" "$tmp/bigben.wav"
"${SOX[@]}" "$tmp/bigben.wav" "${FMT[@]}" "$out/BIG BEN.WAV" trim 0 5.9 norm -3
# GRANDFATHER: three slow strikes of a deep clock gong.
tune "$out/GRANDFATHER.WAV" 1.4 2.6 196.00 196.00 196.00

# CUCKOO: the two-note call, twice.
for i in 0 1; do
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/cu$i.wav" synth 0.22 sine 784 fade h 0.02 0.22 0.08 vol 0.8
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/ck$i.wav" synth 0.34 sine 622.25 fade h 0.02 0.34 0.15 vol 0.8
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/cs$i.wav" trim 0 0.06
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/cp$i.wav" trim 0 0.35
done
"${SOX[@]}" "$tmp/cu0.wav" "$tmp/cs0.wav" "$tmp/ck0.wav" "$tmp/cp0.wav" "$tmp/cu1.wav" "$tmp/cs1.wav" "$tmp/ck1.wav" "$tmp/cuckoo.wav"
"${SOX[@]}" "$tmp/cuckoo.wav" "${FMT[@]}" "$out/CUCKOO.WAV" gain -3 lowpass 2500 norm -3

# DRUM: a snare roll that swells and ends on a hit.
"${SOX[@]}" -n "${FMT[@]}" "$tmp/roll.wav" synth 1.6 whitenoise tremolo 18 95 gain -3 lowpass 3500 highpass 150 fade t 0.6 1.6 0
"${SOX[@]}" -n "${FMT[@]}" "$tmp/hit.wav" synth 0.5 brownnoise synth 0.5 sine amod 90 fade l 0 0.5 0.48 gain -3 lowpass 1200
"${SOX[@]}" "$tmp/roll.wav" "$tmp/hit.wav" "$tmp/drum.wav"
"${SOX[@]}" "$tmp/drum.wav" "${FMT[@]}" "$out/DRUM.WAV" norm -3

# NOTIFY: a bright two-tone ding.
tune "$out/NOTIFY.WAV" 0.14 0.9 880.00 1318.5

# SNAP: a short camera-shutter click.
"${SOX[@]}" -n "${FMT[@]}" "$tmp/s1.wav" synth 0.025 whitenoise fade l 0 0.025 0.024 highpass 1500
"${SOX[@]}" -n "${FMT[@]}" "$tmp/s0.wav" trim 0 0.05
"${SOX[@]}" -n "${FMT[@]}" "$tmp/s2.wav" synth 0.04 whitenoise fade l 0 0.04 0.038 bandpass 2500 1000
"${SOX[@]}" "$tmp/s1.wav" "$tmp/s0.wav" "$tmp/s2.wav" "$tmp/snap.wav"
"${SOX[@]}" "$tmp/snap.wav" "${FMT[@]}" "$out/SNAP.WAV" norm -3

# ALARM: alternating beeps.
parts=()
for i in 0 1 2 3 4 5; do
  f=$([ $((i % 2)) -eq 0 ] && echo 988 || echo 784)
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/a$i.wav" synth 0.16 square "$f" gain -3 lowpass 3000 fade h 0.005 0.16 0.01 vol 0.5
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/g$i.wav" trim 0 0.06
  parts+=("$tmp/a$i.wav" "$tmp/g$i.wav")
done
"${SOX[@]}" "${parts[@]}" "$tmp/alarm.wav"
"${SOX[@]}" "$tmp/alarm.wav" "${FMT[@]}" "$out/ALARM.WAV" norm -4

# LASER: two falling zaps.
"${SOX[@]}" -n "${FMT[@]}" "$tmp/z.wav" synth 0.35 sine 2400-180 fade l 0.002 0.35 0.3
"${SOX[@]}" -n "${FMT[@]}" "$tmp/zg.wav" trim 0 0.08
"${SOX[@]}" "$tmp/z.wav" "$tmp/zg.wav" "$tmp/z.wav" "$tmp/laser.wav"
"${SOX[@]}" "$tmp/laser.wav" "${FMT[@]}" "$out/LASER.WAV" norm -3

# HONK: a two-tone horn, twice.
"${SOX[@]}" -n "${FMT[@]}" "$tmp/h1.wav" synth 0.35 square 392 fade h 0.01 0.35 0.03 vol 0.5
"${SOX[@]}" -n "${FMT[@]}" "$tmp/h2.wav" synth 0.35 square 494 fade h 0.01 0.35 0.03 vol 0.5
"${SOX[@]}" -m "$tmp/h1.wav" "$tmp/h2.wav" "$tmp/h.wav" gain -3 lowpass 1800
"${SOX[@]}" -n "${FMT[@]}" "$tmp/hg.wav" trim 0 0.12
"${SOX[@]}" "$tmp/h.wav" "$tmp/hg.wav" "$tmp/h.wav" "$tmp/honk.wav"
"${SOX[@]}" "$tmp/honk.wav" "${FMT[@]}" "$out/HONK.WAV" norm -3

# ROOSTER: a crowing call of gliding saw-tooth segments.
"${SOX[@]}" -n "${FMT[@]}" "$tmp/r1.wav" synth 0.16 sawtooth 520-760 vol 0.4
"${SOX[@]}" -n "${FMT[@]}" "$tmp/r2.wav" synth 0.14 sawtooth 760-700 vol 0.4
"${SOX[@]}" -n "${FMT[@]}" "$tmp/r3.wav" synth 0.22 sawtooth 700-980 vol 0.4
"${SOX[@]}" -n "${FMT[@]}" "$tmp/r4.wav" synth 0.75 sawtooth 980-560 vol 0.4 fade h 0 0.75 0.35
"${SOX[@]}" "$tmp/r1.wav" "$tmp/r2.wav" "$tmp/r3.wav" "$tmp/r4.wav" "$tmp/rooster.wav" gain -3 lowpass 2200 tremolo 28 25 fade h 0.03 1.27 0.2
"${SOX[@]}" "$tmp/rooster.wav" "${FMT[@]}" "$out/ROOSTER.WAV" norm -3

# NULL: a twentieth of a second of silence, played to stop a looping sound.
"${SOX[@]}" -n "${FMT[@]}" "$out/NULL.WAV" trim 0 0.05
