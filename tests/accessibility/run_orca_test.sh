#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# run_orca_test.sh GAME ASSETS_DIR: the game heard through Orca, Debian's screen reader, under an X
# server of its own with a window manager and a private D-Bus session. Skips (status 77) when Orca
# or its helpers are missing.
set -euo pipefail
here="$(dirname "$0")"
for tool in orca openbox xprop speech-dispatcher dbus-run-session xvfb-run xauth /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/test installs it)"; exit 77; }
done
/usr/bin/python3 -c "import pyatspi, speechd" 2>/dev/null || { echo "SKIP: python3-pyatspi or python3-speechd is missing"; exit 77; }
ls /usr/lib/speech-dispatcher-modules/sd_espeak-ng >/dev/null 2>&1 \
  || { echo "SKIP: speech-dispatcher-espeak-ng is missing"; exit 77; }
# Orca will not start beside another Orca of the same user, whatever its session: wait a while
# for one (another run of this test, say) to end, and start again when another came up at the
# same moment (the run then ends with status 75).
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
for _ in 1 2 3; do
  for _ in $(seq 90); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 1
  done
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: another Orca of this user is running, and Orca starts only once per user"
    exit 77
  fi
  status=0
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- /usr/bin/python3 "$here/hear_by_orca.py" "$@" || status=$?
  [ "$status" -eq 75 ] || exit "$status"
  sleep "$((RANDOM % 5 + 1))"
done
echo "SKIP: another Orca of this user started each time this one did"
exit 77
