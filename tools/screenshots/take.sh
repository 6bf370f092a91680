#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game under Xvfb with xdotool, as a player clicks, and saves the screenshots in docs/:
# the first screen, a won game, a lost game and the open place editor, and the won game on
# screens scaled to 125 %, 150 % and 200 % (Qt's scale factor).
# Needs a built game (scripts/play builds it) and the packages xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
game=$top/build/app/vendrimo
play=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$play"' EXIT
cp assets/kaartnedplaatsen.bmp assets/kaartnedzonderplaatsen.bmp "$play/"

# A place file holding only DEN HAAG, at its starter position, so the word is known.
python3 - "$top/facts" "$top/assets/plaatsen.dat" "$play/plaatsen.dat" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import facts
starter = [place for place in facts.PlacesOf(open(sys.argv[2], 'rb').read()) if place[0] == b'DEN HAAG']
facts.WritePlaceFile(sys.argv[3], starter)
PY

# The game at Qt scale factor $1 (1 as designed) under its own X server, as big as the window.
start() {
  scale=$1
  export DISPLAY=:77
  Xvfb "$DISPLAY" -screen 0 "$(scaled 1015)x$(scaled 711)x24" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
  (cd "$play" && QT_SCALE_FACTOR=$scale exec "$game" >/dev/null 2>&1) &
  running=$!
  timeout 20 xdotool search --sync --name '^Vendrimo$' >/dev/null
  sleep 1
}
stop() {
  kill "$running" "$server" 2>/dev/null || true
  wait "$running" "$server" 2>/dev/null || true
}
. "$top/tools/screenshots/clicks.sh"
win() {
  click 154 447                        # OPNIEUW
  for k in D E N Q H A G " "; do key "$k"; done
  sleep 0.5
}

start 1
shot screenshot.png
win
shot screenshot-won.png
click 154 447
for k in Q W R T Y U I O P S F J K; do key "$k"; done
sleep 0.3
shot screenshot-lost.png
for x in 700 730 760; do click "$x" 400; done
click 474 25                         # AANPASSEN
sleep 0.3
shot screenshot-editor.png
stop

# The won game on the screens of the common scales above 100 % (125 %, 150 % and 200 %).
for scale in $(python3 facts/facts.py common-scales); do
  [ "$scale" = 1 ] && continue
  percent=$(awk "BEGIN { print $scale * 100 }")
  start "$scale"
  win
  shot "screenshot-won-$percent.png"
  stop
done
echo "screenshots written to docs/"
