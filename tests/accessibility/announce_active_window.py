# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A window that a window manager makes active before the game reaches the accessibility bus is
still announced to a screen reader that is waiting for it.

Usage: announce_active_window.py GAME ASSETS_DIR. Runs on a private D-Bus session under its own X
server (run_atspi_test.sh sets both up). A listener like a screen reader's waits for window
activations. The launcher that tells programs where the accessibility bus is, is held while the
game starts under a window manager, until the window manager has activated the game's window; then
it goes on, the game reaches the bus, and the listener must hear that the window is active. Skips
(status 77) without openbox or xprop.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import Gio, GLib

from play_by_accessibility import Failure, wait_for
from test_places import fill_play_folder

DEADLINE = 30.0  # seconds for the window manager, the game's window and the announcement


def xprop(*arguments):
    return subprocess.run(["xprop", *arguments], capture_output=True, text=True).stdout


def game_window_active():
    """Whether the window manager names the game's window as the active one."""
    words = xprop("-root", "_NET_ACTIVE_WINDOW").split()
    window = words[-1] if words and words[-1].startswith("0x") else None
    return window is not None and int(window, 16) != 0 and '"Vendrimo"' in xprop("-id", window, "WM_NAME")


def game_on_bus():
    return any(app is not None and app.name == "vendrimo" for app in pyatspi.Registry.getDesktop(0))


def bus_launcher():
    """The process of this session that hands out the accessibility bus's address."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                              "GetConnectionUnixProcessID", GLib.Variant("(s)", ("org.a11y.Bus",)),
                              GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def main():
    for tool in ("openbox", "xprop"):
        if not shutil.which(tool):
            print("SKIP: %s is missing (scripts/test installs it)" % tool)
            return 77
    game, assets = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="vendrimo-activation-")
    fill_play_folder(folder, assets)
    heard = []

    def on_activate(event):
        try:
            if event.host_application.name == "vendrimo" and event.source.name == "Vendrimo":
                heard.append(event.source.getState().contains(pyatspi.STATE_ACTIVE))
        except GLib.Error:
            pass  # the source went away meanwhile

    pyatspi.Registry.registerEventListener(on_activate, "window:activate")
    launcher = bus_launcher()
    window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process = None
    try:
        wait_for("the window manager", lambda: "window id" in xprop("-root", "_NET_SUPPORTING_WM_CHECK"), DEADLINE)
        os.kill(launcher, signal.SIGSTOP)
        try:
            process = subprocess.Popen([game], cwd=folder, env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                                     QT_QPA_PLATFORM="xcb"))
            wait_for("the window manager to activate the game's window", game_window_active, DEADLINE)
            if game_on_bus():
                raise Failure("the game reached the accessibility bus while its launcher was held")
        finally:
            os.kill(launcher, signal.SIGCONT)
        wait_for("the game on the bus", game_on_bus, DEADLINE)
        wait_for("the window's activation to be announced", lambda: heard, DEADLINE)
        if not heard[0]:
            raise Failure("the window was announced as activated, but its state is not active")
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
        window_manager.terminate()
        window_manager.wait()
        shutil.rmtree(folder, ignore_errors=True)
    print("The window, active before the game reached the accessibility bus, was announced.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
