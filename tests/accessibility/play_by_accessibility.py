# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader meets it, read and played through AT-SPI alone.

Usage: play_by_accessibility.py GAME ASSETS_DIR. Runs on a private D-Bus session under its own X
server (run_atspi_test.sh sets both up). Starts GAME in a temp play folder holding a place file it
writes itself, finds every control by role and name, plays a won and a lost game through press
actions only, checks the slots, counter and gallows against the place file, opens the place
editor, and finds no unnamed object besides the list items Qt adds. It listens to the events a
screen reader follows and checks that each change was announced.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

import pyatspi

from test_places import CLUES, PLACES, fill_play_folder
from gi.repository import GLib

# Three lengths, so the number of slots tells which place was drawn.
ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
DEADLINE = 30.0  # seconds for the game to appear; the sanitizer build starts slowly
STEP_DEADLINE = 10.0  # seconds for one press to show its effect


class Failure(Exception):
    pass


class Events:
    """The events a screen reader listens to, as (type, role, name, detail1). The role is kept as
    its number: its name differs between releases of AT-SPI ("push button", later "button")."""

    KINDS = ["object:children-changed", "object:state-changed:showing", "object:state-changed:enabled",
             "object:text-changed", "object:property-change:accessible-name",
             "object:property-change:accessible-description", "object:property-change:accessible-value"]

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.KINDS)

    def on_event(self, event):
        try:
            self.seen.append((event.type, event.source.getRole(), event.source.name, event.detail1))
        except GLib.Error:
            pass  # the source went away meanwhile

    def take(self):
        seen, self.seen = self.seen, []
        return seen


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, deadline=STEP_DEADLINE):
    """Polls `probe` until it returns something true, handling events meanwhile."""
    end = time.monotonic() + deadline
    while True:
        pump()
        try:
            value = probe()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.02)


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name):
    for obj in descendants(root):
        if obj.getRole() == role and obj.name == name and showing(obj):
            return obj
    return None


def need(root, role, name):
    found = find(root, role, name)
    if found is None:
        raise Failure("no %s named %r" % (role.value_nick, name))
    return found


def text_of(obj):
    return obj.queryText().getText(0, -1)


def press(button):
    action = button.queryAction()
    names = [action.getName(k) for k in range(action.nActions)]
    if "Press" not in names:
        raise Failure("%r offers no press action" % button.name)
    action.doAction(names.index("Press"))


def available(button):
    state = button.getState()
    return state.contains(pyatspi.STATE_ENABLED) and state.contains(pyatspi.STATE_SENSITIVE) \
        and button.queryAction().nActions > 0


def slots(frame):
    """The open letter slots, in order, as (name, text). Children are read one by one, so a read
    counts only when the next one agrees: a list that changed meanwhile may have shifted."""
    def read():
        found = [(obj.name, text_of(obj)) for obj in frame if obj.getRole() == pyatspi.ROLE_LABEL
                 and obj.name.startswith("letter ")]
        return sorted(found, key=lambda slot: int(slot[0].split()[1]))
    previous = read()
    while True:
        current = read()
        if current == previous:
            return current
        previous = current


def word_shown(frame):
    return "".join(text for _, text in slots(frame))


def check_all_named(app):
    """Every object is named, except what Qt makes itself: the editor's list (known by its role)
    and its rows, the empty ones unnamed."""
    for obj in descendants(app):
        role = obj.getRole()
        if role == pyatspi.ROLE_FILLER:
            raise Failure("an unnamed filler object")
        if not obj.name and role not in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_LIST):
            raise Failure("an unnamed %s" % obj.getRoleName())


def check_counter_and_gallows(frame, misses):
    counter = need(frame, pyatspi.ROLE_LABEL, "teller")
    expected = "X" if misses == 13 else str(misses + 1)
    if text_of(counter) != expected:
        raise Failure("the counter reads %r after %d misses" % (text_of(counter), misses))
    gallows = need(frame, pyatspi.ROLE_IMAGE, "galg")
    if gallows.description != "%d van 13" % misses:
        raise Failure("the gallows says %r after %d misses" % (gallows.description, misses))


def start_game(frame):
    """Presses OPNIEUW; returns the drawn place, told by the number of open slots."""
    press(need(frame, pyatspi.ROLE_PUSH_BUTTON, "OPNIEUW"))
    # Every game ends with no open slot, so only the new game's slots are all open.
    count = wait_for("the open letter slots", lambda: len(word_shown(frame)) if set(word_shown(frame)) == {"_"} else 0)
    names = [name for name, _ in slots(frame)]
    if names != ["letter %d van %d" % (k, count) for k in range(1, count + 1)]:
        raise Failure("slots named %r" % names)
    drawn = [place for place in PLACES if len(place) == count]
    if len(drawn) != 1:
        raise Failure("%d slots fit no place of the file" % count)
    check_counter_and_gallows(frame, 0)
    clue = need(frame, pyatspi.ROLE_IMAGE, "kaart van Nederland").description
    if clue != CLUES[drawn[0]]:
        raise Failure("the map says %r for %s" % (clue, drawn[0]))
    return drawn[0]


def key(frame, ch):
    return need(frame, pyatspi.ROLE_PUSH_BUTTON, "Spatie" if ch == " " else ch)


def play_won_game(frame, events):
    word = start_game(frame)
    events.take()
    for ch in dict.fromkeys(word):
        button = key(frame, ch)
        press(button)
        wait_for("%r in the slots" % ch, lambda: all(text == letter for (_, text), letter in zip(slots(frame), word)
                                                     if letter == ch))
        wait_for("key %r used up" % ch, lambda: not available(button))
    banner = wait_for("the banner", lambda: find(frame, pyatspi.ROLE_ALERT, "GERADEN"))
    if word_shown(frame) != word:
        raise Failure("the slots show %r for %r" % (word_shown(frame), word))
    if text_of(banner) != "GERADEN":
        raise Failure("the banner reads %r" % text_of(banner))
    check_counter_and_gallows(frame, 0)
    heard = events.take()
    if ("object:state-changed:showing", pyatspi.ROLE_ALERT, "GERADEN", 1) not in heard:
        raise Failure("the banner was not announced")
    for position in range(1, len(word) + 1):
        name = "letter %d van %d" % (position, len(word))
        if ("object:text-changed:insert", pyatspi.ROLE_LABEL, name, 0) not in heard:
            raise Failure("no text change heard for %s" % name)
    return word


def play_lost_game(frame, events, previous):
    word = start_game(frame)
    if word == previous:
        raise Failure("the deck drew %r twice" % word)
    events.take()
    misses = [ch for ch in ALPHABET if ch not in word][:13]
    for count, ch in enumerate(misses, start=1):
        press(key(frame, ch))
        wait_for("miss %d" % count, lambda: text_of(need(frame, pyatspi.ROLE_LABEL, "teller")) ==
                 ("X" if count == 13 else str(count + 1)))
        check_counter_and_gallows(frame, count)
    if word_shown(frame) != word:
        raise Failure("the lost game shows %r for %r" % (word_shown(frame), word))
    heard = events.take()
    if not any(kind == "object:property-change:accessible-description" and who == "galg" for kind, _, who, _ in heard):
        raise Failure("no change of the gallows was heard")
    if not any(kind.startswith("object:state-changed:enabled") and role == pyatspi.ROLE_PUSH_BUTTON for kind, role, _, _ in heard):
        raise Failure("no key was heard to be used up")


def click(obj, dx):
    """A left click through the registry's own input, left of the middle of `obj` by `dx`."""
    x, y, width, height = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2 - dx, y + height // 2, pyatspi.MOUSE_B1C)


def names_in_file(folder):
    with open(os.path.join(folder, "plaatsen.dat"), "rb") as data:
        record = data.read()
    count = struct.unpack_from("<i", record, 4800)[0]
    return [record[16 * k + 1:16 * k + 1 + record[16 * k]].decode("cp1252") for k in range(count)]


def visit_editor(app, frame, folder):
    """Opens the place editor by its hidden gesture and closes it again with KLAAR."""
    opnieuw = need(frame, pyatspi.ROLE_PUSH_BUTTON, "OPNIEUW")
    map_picture = need(frame, pyatspi.ROLE_IMAGE, "kaart van Nederland")
    for dx in (0, 60, 120):  # far enough apart never to pair into a double click
        click(map_picture, dx)
    aanpassen = wait_for("AANPASSEN", lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, "AANPASSEN"))
    press(aanpassen)
    editor = wait_for("the editor", lambda: find(frame, pyatspi.ROLE_PANEL, "Aanpassen invoeren nieuwe plaatsen"))
    name_field = need(editor, pyatspi.ROLE_TEXT, "Plaatsnaam")
    number_field = need(editor, pyatspi.ROLE_TEXT, "nummer")
    need(editor, pyatspi.ROLE_LIST, "")
    for text in ("Plaatsnaam", "nummer", "Zorg ervoor dat er in de", "voorkomen!"):
        need(editor, pyatspi.ROLE_LABEL, text)
    spinner = need(editor, pyatspi.ROLE_SPIN_BUTTON, "nummer")
    if text_of(number_field) != "1" or text_of(name_field) != PLACES[0]:
        raise Failure("the editor opens on %r, %r" % (text_of(number_field), text_of(name_field)))
    if find(frame, pyatspi.ROLE_PUSH_BUTTON, "AANPASSEN"):
        raise Failure("AANPASSEN stays after opening the editor")
    for covered in (opnieuw, key(frame, "Q"), key(frame, " ")):
        if available(covered):
            raise Failure("%r can be pressed under the editor" % covered.name)
    if not available(need(frame, pyatspi.ROLE_PUSH_BUTTON, "STOPPEN")):
        raise Failure("STOPPEN cannot be pressed beside the editor")
    check_all_named(app)

    value = spinner.queryValue()
    if (value.currentValue, value.minimumValue, value.maximumValue) != (1, 1, 200):
        raise Failure("the spinner holds %r of %r..%r" % (value.currentValue, value.minimumValue, value.maximumValue))
    action = spinner.queryAction()
    action.doAction([action.getName(k) for k in range(action.nActions)].index("Increase"))
    wait_for("place 2 chosen", lambda: text_of(number_field) == "2" and text_of(name_field) == PLACES[1])
    if spinner.queryValue().currentValue != 2:
        raise Failure("the spinner did not step to 2")

    press(need(editor, pyatspi.ROLE_PUSH_BUTTON, "KLAAR"))
    wait_for("the editor to close", lambda: not find(frame, pyatspi.ROLE_PANEL, "Aanpassen invoeren nieuwe plaatsen"))
    wait_for("OPNIEUW again", lambda: available(opnieuw))
    if names_in_file(folder) != sorted(PLACES):
        raise Failure("KLAAR saved %r" % names_in_file(folder))


def first_screen(app):
    frame = wait_for("the window", lambda: next((obj for obj in app if obj.getRole() == pyatspi.ROLE_FRAME
                                                  and obj.name == "Vendrimo" and obj.getChildCount()), None), DEADLINE)
    for ch in ALPHABET + " ":
        if not available(key(frame, ch)):
            raise Failure("key %r is not available at start" % ch)
    for name in ("OPNIEUW", "STOPPEN"):
        if not available(need(frame, pyatspi.ROLE_PUSH_BUTTON, name)):
            raise Failure("%s is not available at start" % name)
    need(frame, pyatspi.ROLE_IMAGE, "kaart van Nederland")
    if need(frame, pyatspi.ROLE_IMAGE, "galg").description != "13 van 13":
        raise Failure("the gallows is not complete at start")
    for role, name in ((pyatspi.ROLE_PUSH_BUTTON, "AANPASSEN"), (pyatspi.ROLE_LABEL, "teller"),
                       (pyatspi.ROLE_ALERT, "GERADEN"), (pyatspi.ROLE_PANEL, "Aanpassen invoeren nieuwe plaatsen")):
        if find(frame, role, name):
            raise Failure("%r is present before it is shown" % name)
    check_all_named(app)
    return frame


def main():
    game, assets = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="vendrimo-atspi-")
    fill_play_folder(folder, assets)
    events = Events()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([game], cwd=folder, env=environment)
    try:
        app = wait_for("the game on the bus", lambda: next(
            (app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == "vendrimo"), None), DEADLINE)
        frame = first_screen(app)
        won = play_won_game(frame, events)
        play_lost_game(frame, events, won)
        visit_editor(app, frame, folder)
        press(need(frame, pyatspi.ROLE_PUSH_BUTTON, "STOPPEN"))
        if process.wait(timeout=DEADLINE) != 0:
            raise Failure("STOPPEN ended the game with status %d" % process.returncode)
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        shutil.rmtree(folder, ignore_errors=True)
    print("The game was heard and played through AT-SPI alone.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
