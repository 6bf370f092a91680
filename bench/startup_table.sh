#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The start-up table in one command: for each scale, the game's window against the empty window
# with the game window's 129 plain child widgets, as the median of RUNS interleaved runs of
#   - instructions to the first painted frame (callgrind, main process only),
#   - peak resident memory (a run of its own: valgrind's would be its own),
#   - wall time from the start of the process to its first painted frame, and processor time.
# Needs a build configured with -DVENDRIMO_BENCH=ON and an X display that holds the whole window
# at the largest scale (2030 x 1422 at 2), since only the part on the screen is painted:
#   xvfb-run -a -s "-screen 0 2100x1500x24" bench/startup_table.sh BUILD_DIR [RUNS [SCALE...]]
# (RUNS 15, scales 1 1.25 1.5 2).
# Memory and time, which cost little to measure and scatter from run to run, come from
# VENDRIMO_BENCH_TIMED (5) runs of each program, taken in turns, for each callgrind run.
# VENDRIMO_BENCH_RAW=FILE also keeps every single figure in FILE. A second table gives the time run
# by run, paired with the plain window's in the same turn.
set -euo pipefail
build=$(realpath "$1")
runs=${2:-15}
shift $(($# >= 2 ? 2 : $#))
scales=("$@")
[ ${#scales[@]} -gt 0 ] || read -ra scales <<<"$(python3 "$(dirname "$0")/../facts/facts.py" common-scales)"
assets=$(realpath "$(dirname "$0")/../assets")
# The window must fit on the screen at every scale, or its first frame paints only a part of it.
if screen=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ { print $2; exit }'); [ -n "$screen" ]; then
  for scale in "${scales[@]}"; do
    if ! awk -v s="$scale" -v d="$screen" 'BEGIN { split(d, wh, "x"); exit !(wh[1] >= 1015 * s && wh[2] >= 711 * s) }'; then
      echo "startup_table: the screen ($screen) is smaller than the window at scale $scale" >&2
      exit 2
    fi
  done
fi
keep=${VENDRIMO_BENCH_RAW:+$(realpath -m "$VENDRIMO_BENCH_RAW")}
timed=${VENDRIMO_BENCH_TIMED:-5}
work=$(mktemp -d)
held=
trap 'rm -rf "$work"; [ -z "$held" ] || kill "$held" 2>/dev/null' EXIT
# An X server that loses its last client resets itself, and a program that connects meanwhile
# waits for the reset (some 25 ms under Xvfb). The timed runs follow each other closely, so one
# client stays connected for the whole table, as a desktop's window manager does.
if command -v xprop >/dev/null; then
  xprop -root -spy >/dev/null 2>&1 &
  held=$!
  sleep 0.2
else
  echo "startup_table: without xprop (x11-utils) the X server resets between runs, and the times scatter" >&2
fi
cp "$assets"/plaatsen.dat "$assets"/kaartnedplaatsen.bmp "$assets"/kaartnedzonderplaatsen.bmp "$work"/
cd "$work"
raw=$work/raw

Instructions() {
  QT_SCALE_FACTOR=$1 valgrind --tool=callgrind --callgrind-out-file="$work/out.%p" "$build/bench/$2" >/dev/null 2>"$work/log"
  # The first process named is the program; a desktop-bus helper it may start is left out.
  local main
  main=$(grep -m1 '== Command' "$work/log" | sed 's/^==\([0-9]*\)==.*/\1/')
  grep "^==$main== Collected" "$work/log" | awk '{gsub(",", "", $4); print $4}'
  rm -f "$work"/out.*
}

# Peak KiB, wall ms from the start of the process to its first frame, processor ms (user and
# system), from the kernel's account of the child.
Run() {
  QT_SCALE_FACTOR=$1 python3 - "$build/bench/$2" <<'PY'
import os, subprocess, sys, time
start = time.time()
child = subprocess.Popen([sys.argv[1]], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
frame = float(child.stdout.read().split()[0])
_, status, usage = os.wait4(child.pid, 0)
if status != 0:
    sys.exit(f"{sys.argv[1]} failed")
print(usage.ru_maxrss, f"{(frame - start) * 1e3:.2f}", f"{(usage.ru_utime + usage.ru_stime) * 1e3:.0f}")
PY
}

for ((run = 1; run <= runs; run++)); do
  for scale in "${scales[@]}"; do
    for program in widgets_first_frame game_first_frame; do
      echo "$scale $program instructions $(Instructions "$scale" "$program")" >>"$raw"
    done
    for ((turn = 1; turn <= timed; turn++)); do
      for program in widgets_first_frame game_first_frame; do
        read -r peak wall cpu < <(Run "$scale" "$program")
        echo "$scale $program peak $peak" >>"$raw"
        echo "$scale $program wall $wall" >>"$raw"
        echo "$scale $program cpu $cpu" >>"$raw"
      done
    done
  done
done
[ -z "$keep" ] || cp "$raw" "$keep"

Median() { # SCALE PROGRAM FIGURE
  awk -v s="$1" -v p="$2" -v f="$3" '$1 == s && $2 == p && $3 == f { print $4 }' "$raw" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

echo "Medians of $runs interleaved runs (instructions) and $((runs * timed)) (memory and time), Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "| scale | game, instructions | plain widgets | ratio | peak memory, game / plain | ratio | time to frame, game / plain | ratio | processor time, game / plain |"
echo "|---|---|---|---|---|---|---|---|---|"
for scale in "${scales[@]}"; do
  gi=$(Median "$scale" game_first_frame instructions) wi=$(Median "$scale" widgets_first_frame instructions)
  gp=$(Median "$scale" game_first_frame peak) wp=$(Median "$scale" widgets_first_frame peak)
  gw=$(Median "$scale" game_first_frame wall) ww=$(Median "$scale" widgets_first_frame wall)
  gc=$(Median "$scale" game_first_frame cpu) wc=$(Median "$scale" widgets_first_frame cpu)
  awk -v s="$scale" -v gi="$gi" -v wi="$wi" -v gp="$gp" -v wp="$wp" -v gw="$gw" -v ww="$ww" -v gc="$gc" -v wc="$wc" 'BEGIN {
    printf "| %s | %.1f M | %.1f M | %.2f× | %.1f / %.1f MiB | %.2f× | %.1f / %.1f ms | %.2f× | %.0f / %.0f ms |\n",
      s, gi / 1e6, wi / 1e6, gi / wi, gp / 1024, wp / 1024, gp / wp, gw, ww, gw / ww, gc, wc }'
done

# A table's time ratio moves from one table to the next by about as much as the game's extra
# time, so the time is also given run by run: the game's time over the plain window's in the same
# turn, and the difference, with the middle half of the runs between the quartiles.
echo
echo "| scale | time to frame, game / plain in the same turn: median | quartiles | game − plain: median | quartiles |"
echo "|---|---|---|---|---|"
python3 - "$raw" "${scales[@]}" <<'PY'
import statistics, sys

def Quartiles(values):
    return statistics.quantiles(values, n=4) if len(values) > 1 else values * 3

walls = {}
for line in open(sys.argv[1]):
    scale, program, figure, value = line.split()
    if figure == "wall":
        walls.setdefault((scale, program), []).append(float(value))
for scale in sys.argv[2:]:
    pairs = list(zip(walls[(scale, "game_first_frame")], walls[(scale, "widgets_first_frame")]))
    ratios = [game / plain for game, plain in pairs]
    gaps = [game - plain for game, plain in pairs]
    r, g = Quartiles(ratios), Quartiles(gaps)
    print(f"| {scale} | {statistics.median(ratios):.3f}× | {r[0]:.3f}–{r[2]:.3f}× "
          f"| {statistics.median(gaps):+.1f} ms | {g[0]:+.1f} to {g[2]:+.1f} ms |")
PY
