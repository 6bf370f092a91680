#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# A list made from names alone, as a teacher makes one: docs/gelderland.txt (twenty places of
# Gelderland, one a line) goes through `vendrimo-plaatsen import` and `maps` into a play folder,
# the game is played there under Xvfb with xdotool until a game is won, and the pictures go to
# docs/: the won game, the open editor with the list's own marked map, and page 1 of its worksheet.
# Needs a built game and tool (scripts/play builds them) and xvfb, xdotool, imagemagick, poppler-utils.
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
game=$top/build/app/vendrimo
tool=$top/build/tools/place_tool/vendrimo-plaatsen
play=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$play"' EXIT

"$tool" --bestand "$play/plaatsen.dat" import docs/gelderland.txt
"$tool" --bestand "$play/plaatsen.dat" check
"$tool" --bestand "$play/plaatsen.dat" maps
"$tool" --bestand "$play/plaatsen.dat" worksheet --zaad 1 |
  pdftoppm -png -r 110 -f 1 -l 1 -singlefile - docs/gelderland-worksheet

export DISPLAY=:78
Xvfb "$DISPLAY" -screen 0 1015x711x24 >/dev/null 2>&1 &
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
(cd "$play" && exec "$game" >/dev/null 2>&1) &
timeout 20 xdotool search --sync --name '^Vendrimo$' >/dev/null
sleep 1

. "$top/tools/screenshots/clicks.sh"

# The drawn place is the one whose marker the window now shows: its top-left pixel is the
# marker's red, and the middle of its plus sign dark red.
click 154 447 # OPNIEUW
sleep 0.3
import -window root -depth 8 ppm:"$play/screen.ppm"
word=$(python3 - "$play/screen.ppm" "$play/plaatsen.dat" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
header = data.split(b"\n", 3)  # P6, width height, maxval, pixels
width = int(header[1].split()[0])
pixels = header[3]
def At(x, y):
    return tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3])
table = open(sys.argv[2], "rb").read()
count = struct.unpack_from("<i", table, 4800)[0]
for k in range(count):
    name = table[16 * k + 1:16 * k + 1 + table[16 * k]].decode("cp1252")
    left, top = struct.unpack_from("<i", table, 3200 + 4 * k)[0], struct.unpack_from("<i", table, 4000 + 4 * k)[0]
    if At(left, top) == (255, 0, 0) and At(left + 5, top + 5) == (128, 0, 0):
        print(name)
PY
)
if [ "$(printf '%s\n' "$word" | wc -l)" != 1 ] || [ -z "$word" ]; then
  echo "gelderland.sh: cannot tell the drawn place from the marker (found: $word)" >&2
  exit 1
fi
echo "drawn: $word"
guessed=""
for ((k = 0; k < ${#word}; k++)); do
  letter=${word:k:1}
  case $guessed in *"$letter"*) continue ;; esac
  guessed+=$letter
  key "$letter"
done
sleep 0.5
shot gelderland-won.png
for x in 700 730 760; do click "$x" 600; done
click 474 25 # AANPASSEN
sleep 0.3
shot gelderland-editor.png
echo "pictures written to docs/"
