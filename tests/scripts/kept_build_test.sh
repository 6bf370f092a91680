#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# A kept build (Qt for Windows, the tool's libraries) is used again only while it is as it was
# sealed, for the same recipe: a changed, missing or added file, or another recipe, has it built
# again. Usage: kept_build_test.sh   (run by ctest)
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0
Expect() { # WHAT SOUND|BUILD-AGAIN
  local verdict=build-again
  CachedBuildIsSound "$folder/kept" recipe-1 && verdict=sound
  [ "$verdict" = "$2" ] || { echo "FAILED: $1: $verdict, not $2"; failures=$((failures + 1)); }
}
Fresh() {
  rm -rf "$folder/kept"
  mkdir -p "$folder/kept/lib/cmake" "$folder/kept/bin"
  echo library >"$folder/kept/bin/Qt6Core.dll"
  echo config >"$folder/kept/lib/cmake/Qt6Config.cmake"
  SealCachedBuild "$folder/kept" recipe-1
}

Expect "nothing there" build-again
Fresh
Expect "as sealed" sound
echo changed >"$folder/kept/bin/Qt6Core.dll"
Expect "a changed file" build-again
Fresh
rm "$folder/kept/lib/cmake/Qt6Config.cmake"
Expect "a missing file" build-again
Fresh
echo stray >"$folder/kept/bin/half-built.dll"
Expect "a file more" build-again
Fresh
rm "$folder/kept/.recipe"
Expect "an interrupted seal" build-again
Fresh
echo recipe-2 >"$folder/kept/.recipe"
Expect "another recipe" build-again
[ "$failures" -eq 0 ] && echo "kept builds: all cases passed"
exit "$failures"
