#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Instructions to the first painted frame (callgrind, main process only) of the game's window, of
# the empty window, and of the empty window with the game window's number of plain child widgets,
# each RUNS times, in a play folder with the starter files. Load does not change these counts.
# Needs a build configured with -DVENDRIMO_BENCH=ON and an X display (run it under xvfb-run -a).
#   bench/instructions.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-1}
assets=$(realpath "$(dirname "$0")/../assets")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$assets"/plaatsen.dat "$assets"/kaartnedplaatsen.bmp "$assets"/kaartnedzonderplaatsen.bmp "$work"/
cd "$work"
for ((run = 1; run <= runs; run++)); do
  for program in empty_first_frame widgets_first_frame game_first_frame; do
    valgrind --tool=callgrind --callgrind-out-file="$work/out.%p" "$build/bench/$program" >/dev/null 2>"$work/log"
    # The first process named is the program; a desktop-bus helper it may start is left out.
    main=$(grep -m1 '== Command' "$work/log" | sed 's/^==\([0-9]*\)==.*/\1/')
    echo "$program $(grep "^==$main== Collected" "$work/log" | awk '{print $4}')"
  done
done
