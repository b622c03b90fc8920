#!/usr/bin/env bash
# Copies the free fonts that stand in for the program's font families into
# data/Windows/FONTS/, with their licences, and writes the family table
# substitutions.txt that the program reads at start-up.
# The two files the start-up checks by name are real fonts under those names:
# QZ5FONT.fon is DejaVu Sans (a TrueType file; Qt loads fonts by content, and
# has no loader for Windows .fon bitmap fonts), BROADWAY.TTF is League Spartan
# Bold (an OpenType file).
# Usage: make_fonts.sh DATADIR   (needs fonts-dejavu-core, fonts-liberation2,
# fonts-league-spartan, fonts-comfortaa, fonts-noto-core, python3-fonttools)
set -euo pipefail
out="$1/Windows/FONTS"
mkdir -p "$out/licences"

dejavu=/usr/share/fonts/truetype/dejavu
liberation=/usr/share/fonts/truetype/liberation2
install -m 644 "$dejavu/DejaVuSans.ttf" "$out/QZ5FONT.fon"
install -m 644 "$dejavu/DejaVuSans-Bold.ttf" "$out/DejaVuSans-Bold.ttf"
install -m 644 /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf "$out/BROADWAY.TTF"
for f in LiberationSans-Regular LiberationSans-Bold LiberationSerif-Regular LiberationSerif-Bold \
         LiberationSerif-Italic LiberationMono-Regular; do
  install -m 644 "$liberation/$f.ttf" "$out/$f.ttf"
done
install -m 644 /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf "$out/Comfortaa-Bold.ttf"
install -m 644 /usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf "$out/NotoSansSymbols2-Regular.ttf"
# The "WingDings" symbols at their own character codes, made from the two fonts.
/usr/bin/python3 "$(dirname "$0")/make_symbol_font.py" /usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf \
  "$dejavu/DejaVuSans.ttf" "$out/VeltranoSymbols.ttf"

for pkg in fonts-dejavu-core fonts-liberation2 fonts-league-spartan fonts-comfortaa fonts-noto-core; do
  install -m 644 "/usr/share/doc/$pkg/copyright" "$out/licences/$pkg.txt"
done

printf '%s\r\n' \
  '# Font families that the program names, each with the shipped free font that' \
  '# stands in for it: the family, "=", the family of a font in this folder.' \
  '# Blank lines and lines starting with "#" are ignored; names ignore case.' \
  'ZE Vaziv Over 8=DejaVu Sans' \
  'PlazaDReg=Comfortaa' \
  'MS Sans Serif=Liberation Sans' \
  'Arial=Liberation Sans' \
  'Times New Roman=Liberation Serif' \
  'Courier New=Liberation Mono' \
  'WingDings=Veltrano Symbols' \
  'Broadway=League Spartan' > "$out/substitutions.txt"
