#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# run_atspi_test.sh SCRIPT GAME ASSETS_DIR: an AT-SPI test (a script beside this one) under an X
# server of its own, on a private D-Bus session that starts its own accessibility bus (started
# inside the X server's session, so the accessibility registry can send its mouse events to that
# display). Skips (status 77) when its tools are missing.
set -euo pipefail
here="$(dirname "$0")"
for tool in dbus-run-session xvfb-run xauth /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/test installs it)"; exit 77; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "SKIP: python3-pyatspi is missing"; exit 77; }
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
script="$1"
shift
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  dbus-run-session -- /usr/bin/python3 "$here/$script" "$@"
