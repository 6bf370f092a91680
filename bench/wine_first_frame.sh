#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows build's start-up under Wine: the game's window against the empty window with the
# game window's 129 plain child widgets, built the same way, as the medians of RUNS interleaved
# runs of the wall time from the start of the program to its first frame, and their ratio. A run
# starts at `wine` and ends at the frame, so both programs carry Wine's own start, as a Windows
# program started from Explorer carries Windows'. Wine's server stays up for the whole table.
# Needs the Windows build (scripts/windows, which makes the benchmark programs) and an X display:
#   xvfb-run -a -s "-screen 0 1280x1024x24" bench/wine_first_frame.sh [RUNS]   (RUNS 31)
set -euo pipefail
top=$(realpath "$(dirname "$0")/..")
build=$top/build/windows/build
runs=${1:-31}
[ -x "$build/run-on-wine" ] && [ -f "$build/bench/game_first_frame.exe" ] ||
  { echo "wine_first_frame: no Windows build with its benchmarks: run scripts/windows" >&2; exit 2; }
work=$(mktemp -d)
export WINEPREFIX=$top/build/windows/wine-prefix WINEDEBUG=-all
trap 'rm -rf "$work"' EXIT
wineserver --persistent=60
cp "$top"/assets/plaatsen.dat "$top"/assets/kaartnedplaatsen.bmp "$top"/assets/kaartnedzonderplaatsen.bmp "$work"/
cd "$work"

# Milliseconds from the start of `wine` to the program's first frame, which it prints.
Run() {
  local started ended
  started=$(date +%s.%N)
  ended=$("$build/run-on-wine" "$build/bench/$1.exe" | tail -n 1)
  awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }'
}
Median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

Run widgets_first_frame >/dev/null # Wine's first start of a program is not one of the runs
for ((k = 0; k < runs; k++)); do
  Run game_first_frame >>"$work/game"
  Run widgets_first_frame >>"$work/widgets"
done
game=$(Median <"$work/game")
widgets=$(Median <"$work/widgets")
echo "first frame under Wine, medians of $runs interleaved runs:"
echo "  game window            $game ms"
echo "  129 plain widgets      $widgets ms"
awk -v g="$game" -v w="$widgets" 'BEGIN { printf "  ratio                  %.3f\n", g / w }'
