# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a blind player meets it: heard through Orca, played with Orca's own commands.

Usage: hear_by_orca.py GAME ASSETS_DIR. Runs on a private D-Bus session under its own X server
(run_orca_test.sh sets both up). Starts a window manager, Orca with mouse review switched on and
speech-dispatcher (espeak-ng to a null audio device) in a home folder of its own, then the game.
Plays a won and a lost game by flat review alone (to each key in turn, then Orca's left click on
the reviewed object), moves the pointer over every kind of control, slides it along the slots
and across the keyboard, and checks what Orca said, line by line, from its debug log. The log is
a pseudo-terminal, so Orca writes it line by line as it speaks.
"""

import json
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

import pyatspi

from test_places import CLUES, PLACES, fill_play_folder

READING_ORDER = list("QWERTYUIOPASDFGHJKLZXCVBNM") + [" "]  # the keys as flat review reads them
DEADLINE = 30.0  # seconds for Orca and the game to start
STEP_DEADLINE = 5.0  # seconds for Orca to answer one command

# X key codes of the keypad and Insert (Orca's modifier) in the X server's keymap.
INSERT, KP_HOME, KP_RIGHT, KP_DIVIDE, KP_ENTER, KP_SUBTRACT = 118, 79, 85, 106, 104, 82


# The exit status when Orca would not start because another Orca of this user came up first.
ANOTHER_ORCA = 75


class AnotherOrca(Exception):
    pass


class Failure(Exception):
    pass


def key_name(ch):
    return "Spatie" if ch == " " else ch


def private_home(root):
    """A home of its own: Orca's settings with mouse review on, speech-dispatcher's configuration
    with ALSA as its output and ALSA's default device the null one."""
    home = os.path.join(root, "home")
    runtime = os.path.join(root, "run")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    with open(os.path.join(home, ".asoundrc"), "w") as out:
        out.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    speechd = os.path.join(home, ".config", "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", speechd)
    with open(os.path.join(speechd, "speechd.conf"), "a") as out:
        out.write('\nAudioOutputMethod "alsa"\nDefaultModule espeak-ng\n')
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs)
    with open(os.path.join(prefs, "user-settings.conf"), "w") as out:
        json.dump({"general": {"enableMouseReview": True},
                   "profiles": {"default": {"profile": ["Default", "default"], "enableMouseReview": True}},
                   "pronunciations": {}, "keybindings": {}}, out)
    environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
                       LANG="C.UTF-8", LC_ALL="C.UTF-8")
    return environment, prefs


# What Orca says for the keys the test presses, where its key echo is on (Orca 48 by default).
KEY_ECHO = {"insert", "slash", "divide", "minus", "dash", "subtract"}

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*[\[{]")
EVENT_TAKEN = "EVENT MANAGER: Queueing "  # after the line's time stamp


class Orca:
    """Orca with its debug log on a pseudo-terminal, read by a thread as it is written."""

    def __init__(self, environment, prefs, log_path):
        self.spoken = []
        self.events = []  # the events Orca queued, for the report of a failure
        self.log = open(log_path, "w")
        master, slave = pty.openpty()
        tty.setraw(slave)
        self.master = master
        threading.Thread(target=self.read, daemon=True).start()
        self.process = subprocess.Popen(["orca", "--debug", "--debug-file", os.ttyname(slave), "-u", prefs],
                                        env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.slave = slave  # held open: with no writer left, reading the terminal would fail

    def read(self):
        pending = b""
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            pending += data
            *lines, pending = pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace")
                self.log.write(text + "\n")
                match = SPOKEN.search(text)
                if match:
                    self.spoken.append(match.group(1))
                elif text.startswith(EVENT_TAKEN, 18):
                    self.events.append(text[18 + len(EVENT_TAKEN):].strip())

    def mark(self):
        return len(self.spoken)

    def wait_for(self, what, probe, since, deadline=STEP_DEADLINE):
        """Waits until `probe` holds for an utterance after `since`; returns that utterance."""
        end = time.monotonic() + deadline
        while time.monotonic() < end:
            for utterance in self.spoken[since:]:
                if probe(utterance):
                    return utterance
            time.sleep(0.02)
        raise Failure("Orca did not say %s; it said %r" % (what, self.spoken[since:][-12:]))

    def settle(self, quiet=1.0, deadline=DEADLINE):
        """Waits until Orca has said nothing for `quiet` seconds: what it says as the window
        appears (mouse review included) must not be taken for the answer to a command."""
        end = time.monotonic() + deadline
        count, last = self.mark(), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.05)
            if self.mark() != count:
                count, last = self.mark(), time.monotonic()
            elif time.monotonic() - last >= quiet:
                return

    def next_utterance(self, since):
        """The first words after `since` that are not the echo of a key pressed."""
        return self.wait_for("anything", lambda said: said.strip().lower() not in KEY_ECHO, since)

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.slave)
        self.log.close()


def key(code, modifier=None):
    if modifier:
        pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESSRELEASE)
    if modifier:
        pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_RELEASE)


# What the game says unasked, told apart from Orca's own words (the role word it may put before).
NEWS = re.compile(r"(Nieuw spel: \d+ letters(?:, in [A-Za-z -]+)*|Goed: \S+, \d+ keer|Fout: \d+ van 13(\. Verloren, het was [A-Z ]+)?"
                  r"|[A-Z][A-Z ]*: GERADEN)")


def news(utterances):
    return [match.group(1) for match in map(NEWS.search, utterances) if match]


class Player:
    """Plays through Orca's flat review: to the top, word by word to a control, Orca's click."""

    def __init__(self, orca):
        self.orca = orca
        self.reviewing = False

    def leave_review(self):
        """Orca reads what a control shows as it was when the review began: leaving the review
        and starting anew reads the board afresh."""
        if not self.reviewing:
            return
        since = self.orca.mark()
        key(KP_SUBTRACT)
        self.orca.wait_for("that flat review ends", lambda said: "flat review" in said.lower(), since)
        self.reviewing = False

    def review_to(self, name):
        self.leave_review()
        since = self.orca.mark()
        key(KP_HOME, INSERT)  # the top of the window, in a new review
        self.reviewing = True
        heard = self.orca.next_utterance(since)
        for _ in range(80):
            if heard == name:
                return
            since = self.orca.mark()
            key(KP_RIGHT)
            heard = self.orca.next_utterance(since)
        raise Failure("flat review did not reach %r" % name)

    def click(self, name, expected):
        """Reviews `name`, clicks it with Orca's left click, waits for `expected` to be said."""
        self.review_to(name)
        since = self.orca.mark()
        key(KP_DIVIDE)
        self.orca.wait_for(repr(expected), lambda said: expected in said, since)


def start_game(player):
    """Starts a game with Orca's click on OPNIEUW; returns its word and where its news begins.
    Orca clicks with the mouse and, when it finds the pointer reported where it was before (as
    a busy window can leave it), presses the button by its action as well: then two games
    start, and the game that counts is the last one announced."""
    since = player.orca.mark()
    player.click("OPNIEUW", "Nieuw spel")
    player.orca.settle(quiet=1.0)
    announced = [k for k in range(since, player.orca.mark()) if NEWS.search(player.orca.spoken[k])
                 and "Nieuw spel" in player.orca.spoken[k]]
    count = int(news([player.orca.spoken[announced[-1]]])[0].split()[2].rstrip(","))
    drawn = [place for place in PLACES if len(place) == count]
    if len(drawn) != 1:
        raise Failure("%d letters fit no place of the file" % count)
    return drawn[0], announced[-1]


def play_won_game(player):
    word, since = start_game(player)
    expected = ["Nieuw spel: %d letters, %s" % (len(word), CLUES[word])]
    letters = [ch for ch in READING_ORDER if ch in word]
    for ch in letters:
        hit = "Goed: %s, %d keer" % ("spatie" if ch == " " else ch, word.count(ch))
        expected.append(hit)
        player.click(key_name(ch), hit)
    expected.append("%s: GERADEN" % word)
    player.orca.wait_for("the word guessed", lambda said: "GERADEN" in said and word in said, since)
    time.sleep(0.5)  # nothing more may follow
    heard = news(player.orca.spoken[since:])
    if heard != expected:
        raise Failure("the won game was heard as %r, not %r" % (heard, expected))
    return word, expected


def play_lost_game(player, previous):
    word, since = start_game(player)
    if word == previous:
        raise Failure("the deck drew %r twice" % word)
    expected = ["Nieuw spel: %d letters, %s" % (len(word), CLUES[word])]
    misses = [ch for ch in READING_ORDER if ch not in word][:13]
    for count, ch in enumerate(misses, start=1):
        miss = "Fout: %d van 13" % count
        if count == 13:
            miss += ". Verloren, het was %s" % word
        expected.append(miss)
        player.click(key_name(ch), miss)
    time.sleep(0.5)
    heard = news(player.orca.spoken[since:])
    if heard != expected:
        raise Failure("the lost game was heard as %r, not %r" % (heard, expected))
    return expected


def wait_until(what, probe, deadline):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        try:
            value = probe()
        except Exception:  # the game may still be setting up its objects on the bus
            value = None
        if value:
            return value
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


def window_manager_ready():
    """Whether a window manager has announced itself on the root window, as EWMH asks."""
    found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
    return found.returncode == 0 and "window id" in found.stdout


def wait_for_game(deadline):
    return wait_until("the game on the bus", lambda: next(
        (app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == "vendrimo"), None), deadline)


def frame_of(app):
    for obj in app:
        if obj is not None and obj.getRole() == pyatspi.ROLE_FRAME and obj.name == "Vendrimo":
            return obj
    return None


def point(frame, x, y):
    """A point of the window's client area on the screen."""
    left, top, _, _ = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return left + x, top + y


def hover(orca, frame, x, y, expected):
    """Moves the pointer to (x, y) of the window; Orca's next words must match `expected` (a
    pattern: Orca's own role words differ between its releases)."""
    since = orca.mark()
    pyatspi.Registry.generateMouseEvent(*point(frame, x, y), pyatspi.MOUSE_ABS)
    # Mouse review may first name the window the pointer came into.
    said = orca.wait_for("anything", lambda said: said.strip().lower() not in KEY_ECHO
                         and said.rstrip(".") not in ("Vendrimo", "Vendrimo frame"), since)
    if not re.fullmatch(expected, said.rstrip(".")):  # Orca 43 ends its sentences with a full stop
        raise Failure("over (%d, %d) Orca said %r, not %r" % (x, y, said, expected))
    return said


def read_keyboard(player, word):
    """After a won game, flat review word by word across the keyboard: a key still there says
    its letter, a used one its letter and then that it is used."""
    expected = []
    for ch in READING_ORDER:
        expected.append(key_name(ch))
        if ch in word:
            expected.append("gebruikt")
    player.review_to("Q")
    heard = ["Q"]
    while len(heard) < len(expected):
        since = player.orca.mark()
        key(KP_RIGHT)
        heard.append(player.orca.next_utterance(since).strip())
    if heard != expected:
        raise Failure("flat review read the keyboard as %r, not %r" % (heard, expected))
    return heard


def hear_title(orca):
    """Orca's title command after a win: the window, with the banner not taken for a dialog."""
    since = orca.mark()
    key(KP_ENTER, INSERT)
    orca.next_utterance(since)
    time.sleep(0.3)  # all that Orca says for it
    said = " ".join(said for said in orca.spoken[since:] if said.strip().lower() not in KEY_ECHO).strip()
    if not said.startswith("Vendrimo") or "dialog" in said:
        raise Failure("Orca's title after a win was %r" % said)
    return said


def review_by_mouse(orca, frame, word):
    """Over a won game's board (no miss), each kind of control says its name where it is drawn
    on top, and what it shows."""
    def button(name, used=False):
        # Orca 43 says "push button", Orca 48 "button"; a key used up is "grayed".
        return re.escape(name) + r" (push )?button" + (r" grayed" if used else "")
    place, letter = "letter 1 van %d" % len(word), word[0]
    # Orca 43 says a label's label and name, Orca 48 its label and text.
    slot = re.escape("%s: %s" % (place, letter)) + "( %s label| %s)" % (re.escape(place), re.escape(letter))
    heard = []
    for x, y, expected in [(905, 610, button("STOPPEN")), (600, 270, r"(alert )?GERADEN"), (40, 618, slot),
                           (30, 318, button("Q")), (150, 60, r"0 van 13 galg image"),
                           (280, 196, r"0 van 13 (teller label|1)"), (700, 500, r"kaart van Nederland image"),
                           (150, 403, button("Spatie", used=" " in word))]:
        heard.append(hover(orca, frame, x, y, expected))
    return heard


def slide(frame, y, left, right):
    for x in range(left, right, 4):
        pyatspi.Registry.generateMouseEvent(*point(frame, x, y), pyatspi.MOUSE_ABS)
        time.sleep(0.01)


def main():
    game, assets = sys.argv[1], sys.argv[2]
    root = tempfile.mkdtemp(prefix="vendrimo-orca-")
    environment, prefs = private_home(root)
    folder = os.path.join(root, "play")
    os.makedirs(folder)
    fill_play_folder(folder, assets)
    log_path = os.path.join(os.getcwd(), "orca-debug.log")
    window_manager = subprocess.Popen(["openbox"], env=environment, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    process = None
    orca = None
    try:
        # The window manager must be up before the game's window is mapped, or nothing activates
        # it and Orca has no window to review.
        wait_until("the window manager", window_manager_ready, DEADLINE)
        orca = Orca(environment, prefs, log_path)
        try:
            orca.wait_for("that it is on", lambda said: said.startswith("Screen reader on"), 0, DEADLINE)
        except Failure:
            if orca.process.poll() is not None:
                if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                  stdout=subprocess.DEVNULL).returncode == 0:
                    raise AnotherOrca()
                raise Failure("Orca ended at once with status %d" % orca.process.returncode)
            raise
        since = orca.mark()
        process = subprocess.Popen([game], cwd=folder, env=dict(environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                                 QT_QPA_PLATFORM="xcb"))
        orca.wait_for("the window", lambda said: said.startswith("Vendrimo"), since, DEADLINE)
        frame = frame_of(wait_for_game(DEADLINE))
        orca.settle()
        player = Player(orca)
        won, heard_won = play_won_game(player)
        heard_keys = read_keyboard(player, won)
        heard_title = hear_title(orca)
        heard_by_mouse = review_by_mouse(orca, frame, won)
        heard_lost = play_lost_game(player, won)
        # The pointer along every slot and across the keyboard, then a click the game must answer.
        slide(frame, 618, 20, 24 + 35 * 15)
        for row in (320, 348, 376, 403):
            slide(frame, row, 10, 310)
        pyatspi.Registry.generateMouseEvent(*point(frame, 905, 610), pyatspi.MOUSE_B1C)
        if process.wait(timeout=10) != 0:
            raise Failure("STOPPEN ended the game with status %d" % process.returncode)
    except AnotherOrca:
        print("another Orca of this user started first", file=sys.stderr)
        return ANOTHER_ORCA
    except (Failure, subprocess.TimeoutExpired) as failure:
        print("FAIL:", failure, file=sys.stderr)
        if orca is not None:
            print("Orca's log: %s; the last it said: %r" % (log_path, orca.spoken[-15:]), file=sys.stderr)
            print("the last events Orca took in: %r" % orca.events[-8:], file=sys.stderr)
        if process is not None:
            print("the game: %s" % ("running" if process.poll() is None else "ended with %d" % process.returncode),
                  file=sys.stderr)
        return 1
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
        if orca is not None:
            orca.stop()
        window_manager.terminate()
        window_manager.wait()
        shutil.rmtree(root, ignore_errors=True)
    print("Orca said, for the won game:")
    for line in heard_won:
        print("  " + line)
    print("flat review across the keyboard after it:")
    print("  " + " | ".join(heard_keys))
    print("Orca's title of the window then: %s" % heard_title)
    print("with the pointer over the won game's board:")
    for line in heard_by_mouse:
        print("  " + line)
    print("and for the lost game:")
    for line in heard_lost:
        print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
