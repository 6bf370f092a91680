#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The small jobs of scripts/wayland-check that bash does badly.

  places FILE NAME LEFT TOP  writes a place file that holds the one place NAME, marker at LEFT, TOP
  window SWAYSOCK TITLE   prints the facts of the window titled TITLE once they have settled
  steady SWAYSOCK TITLE SECONDS W H  watches for SECONDS that the window's surface stays W x H
  output SWAYSOCK         prints the output's scale and its size in logical pixels
  firstread FILE READY OUT  creates READY once it watches FILE, then writes the time of the
                          file's first read (microseconds since the epoch) to OUT
  pointer SOCKET COMMANDS ANSWERS  one VNC connection for the whole run; each line read from the
                          pipe COMMANDS, "click X Y ..." (the left button pressed and released at
                          each output point) or "drag X1 Y1 X2 Y2" (held from one point to the
                          other), is answered on the pipe ANSWERS with "done" once sent, or with
                          the reason it was not; the first answer is the output's size, "W H"
  colour PPM X Y          prints the colour of one pixel of a grim screenshot as RRGGBB
  count PPM RRGGBB L T R B ...  counts the pixels of that colour in each rectangle [L, R) x [T, B)

Points and rectangles are in the output's own pixels, those of the VNC server and of grim's
screenshots; sway's tree gives logical pixels, which the script scales.
"""
import ctypes
import json
import os
import socket
import struct
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import facts  # noqa: E402


def WritePlaces(path, name, left, top):
    """A place file of the one place `name` with its marker at (left, top)."""
    facts.WritePlaceFile(path, [(name, left, top)])


def Nodes(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from Nodes(child)


class Sway:
    """A connection to sway's IPC socket, subscribed to its window events."""

    GET_TREE, SUBSCRIBE, GET_OUTPUTS = 4, 2, 3

    def __init__(self, path):
        self.connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.connection.settimeout(10)
        self.connection.connect(path)
        self.events = 0  # window events seen since the last look
        if not self.Ask(self.SUBSCRIBE, json.dumps(["window"])).get("success"):
            raise SystemExit("sway refused the subscription to window events")
        self.events = 0

    def Ask(self, kind, payload=""):
        data = payload.encode()
        self.connection.sendall(b"i3-ipc" + struct.pack("<II", len(data), kind) + data)
        while True:
            length, answer = struct.unpack("<II", ReceiveExactly(self.connection, 14)[6:])
            body = json.loads(ReceiveExactly(self.connection, length)) if length else None
            if answer & 0x80000000:
                self.events += 1
            elif answer == kind:
                return body


def WindowFacts(tree, title):
    """One line of facts about the window titled TITLE, or None while it is not wholly there.

    Fields: con_id pid shell app_id|class client_x client_y client_w client_h surface_w surface_h
    corner_x corner_y focused floating. The client rectangle is the content area in output
    coordinates (the frame's rect plus the content's offset in it); the surface size is what the
    client itself committed; the corner is the bottom-right pixel of the frame's border. A window
    counts as there once its surface has a size and, where its border has a title bar, sway has
    given the bar its height: before that the content lies higher than it will.
    """
    for node in Nodes(tree):
        if node.get("name") != title or node.get("pid") is None:
            continue
        rect, content, surface = node["rect"], node["window_rect"], node["geometry"]
        if surface["width"] <= 0 or surface["height"] <= 0:
            return None
        if node.get("border") == "normal" and node.get("deco_rect", {}).get("height", 0) <= 0:
            return None
        identity = node.get("app_id") or (node.get("window_properties") or {}).get("class") or "-"
        return " ".join(str(fact) for fact in (
            node["id"], node["pid"], node.get("shell", "-"), identity,
            rect["x"] + content["x"], rect["y"] + content["y"], content["width"], content["height"],
            surface["width"], surface["height"],
            rect["x"] + rect["width"] - 1, rect["y"] + rect["height"] - 1,
            "focused" if node.get("focused") else "unfocused",
            "floating" if node.get("type") == "floating_con" else "tiled"))
    return None


def Window(path, title, seconds=3.0, interval=0.1):
    """Prints the window's facts once two reads of the tree, INTERVAL apart, agree and sway sent
    no window event between them. Exits 1 at once when the window is not there, and when it is
    still changing after SECONDS."""
    sway = Sway(path)
    deadline = time.monotonic() + seconds
    previous = None
    while True:
        # The events read along with this answer are those sway sent since the last one.
        facts = WindowFacts(sway.Ask(Sway.GET_TREE), title)
        if facts is None:
            sys.exit(1)
        if facts == previous and sway.events == 0:
            print(facts)
            return
        if time.monotonic() > deadline:
            print(f"the window is still changing after {seconds} s: {facts}", file=sys.stderr)
            sys.exit(1)
        previous = facts
        sway.events = 0
        time.sleep(interval)


def Steady(path, title, seconds, width, height):
    """Reads the tree every 50 ms for SECONDS; exits 1 with the facts at the first read where the
    window is gone or its surface is not WIDTH x HEIGHT."""
    sway = Sway(path)
    deadline = time.monotonic() + seconds
    while True:
        tree = sway.Ask(Sway.GET_TREE)
        facts = WindowFacts(tree, title)
        fields = facts.split() if facts else []
        if not fields or (int(fields[8]), int(fields[9])) != (width, height):
            print(facts or "the window is gone")
            sys.exit(1)
        if time.monotonic() > deadline:
            return
        time.sleep(0.05)


def Output(path):
    """The first active output's scale and its size in logical pixels."""
    for output in Sway(path).Ask(Sway.GET_OUTPUTS):
        if output.get("active"):
            rect = output["rect"]
            print(f"{output['scale']:g}", rect["width"], rect["height"])
            return
    sys.exit(1)


def FirstRead(path, ready, out):
    """Watches PATH with inotify for its first read; the time goes to OUT through a temporary
    file, so that OUT is whole whenever it exists."""
    libc = ctypes.CDLL(None, use_errno=True)
    watcher = libc.inotify_init1(os.O_CLOEXEC)
    if watcher < 0 or libc.inotify_add_watch(watcher, os.fsencode(path), 0x1) < 0:  # IN_ACCESS
        raise SystemExit(f"cannot watch {path}: {os.strerror(ctypes.get_errno())}")
    open(ready, "w").close()
    os.read(watcher, 4096)  # blocks until the first event, the only kind watched
    microseconds = time.time_ns() // 1000
    with open(out + ".part", "w") as file:
        file.write(f"{microseconds}\n")
    os.rename(out + ".part", out)


def ReceiveExactly(connection, size):
    data = b""
    while len(data) < size:
        chunk = connection.recv(size - len(data))
        if not chunk:
            raise SystemExit("VNC server closed the connection")
        data += chunk
    return data


def Connect(path):
    """RFB 3.8 without authentication, up to the server's greeting; returns the output's size."""
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.settimeout(10)
    connection.connect(path)
    ReceiveExactly(connection, 12)  # ProtocolVersion
    connection.sendall(b"RFB 003.008\n")
    count = ReceiveExactly(connection, 1)[0]
    types = ReceiveExactly(connection, count)
    if 1 not in types:
        raise SystemExit(f"VNC server offers no unauthenticated access (types {list(types)})")
    connection.sendall(b"\x01")
    if struct.unpack(">I", ReceiveExactly(connection, 4))[0] != 0:
        raise SystemExit("VNC server refused the connection")
    connection.sendall(b"\x01")  # ClientInit: shared
    width, height = struct.unpack(">HH", ReceiveExactly(connection, 4))
    ReceiveExactly(connection, 16)  # pixel format
    ReceiveExactly(connection, struct.unpack(">I", ReceiveExactly(connection, 4))[0])  # name
    return connection, width, height


class PointError(Exception):
    pass


def Pointer(connection, width, height, x, y, buttons):
    """One PointerEvent: the pointer at output point x, y with the given button mask."""
    if not (0 <= x < width and 0 <= y < height):
        raise PointError(f"point {x},{y} lies outside the {width} x {height} output")
    connection.sendall(struct.pack(">BBHH", 5, buttons, x, y))
    time.sleep(0.03)


def Click(connection, width, height, points):
    """Moves to each point, presses and releases the left button there."""
    for x, y in points:
        for buttons in (0, 1, 0):
            Pointer(connection, width, height, x, y, buttons)


def Drag(connection, width, height, x1, y1, x2, y2):
    """Presses the left button at x1, y1, moves to x2, y2 in steps with it held, releases."""
    Pointer(connection, width, height, x1, y1, 0)
    Pointer(connection, width, height, x1, y1, 1)
    for step in range(1, 11):
        Pointer(connection, width, height, x1 + (x2 - x1) * step // 10, y1 + (y2 - y1) * step // 10, 1)
    Pointer(connection, width, height, x2, y2, 0)


def PointerServer(path, commands, answers):
    """Keeps one VNC connection open while the pipe COMMANDS is. wayvnc gives each connection a
    pointer device of its own, and sway's seat has a pointer only while one exists: a connection
    per click would take the pointer away and give it back each time, which a client may answer
    halfway through a click (a leave and an enter between press and release)."""
    connection, width, height = Connect(path)
    with connection, open(commands) as incoming, open(answers, "w", buffering=1) as outgoing:
        outgoing.write(f"{width} {height}\n")
        for line in incoming:
            words = line.split()
            try:
                numbers = [int(word) for word in words[1:]]
                if words[0] == "click":
                    Click(connection, width, height, list(zip(numbers[0::2], numbers[1::2])))
                elif words[0] == "drag":
                    Drag(connection, width, height, *numbers[:4])
                else:
                    raise ValueError(f"unknown pointer command {words[0]}")
                outgoing.write("done\n")
            except (ValueError, IndexError, TypeError, PointError) as error:
                outgoing.write(f"{error}\n")


def ReadPpm(path):
    with open(path, "rb") as file:
        data = file.read()
    fields, position = [], 0
    while len(fields) < 4:  # magic, width, height, maximum, each after whitespace or comments
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[position + 1:]


def Colour(path, x, y):
    width, _, pixels = ReadPpm(path)
    offset = 3 * (y * width + x)
    print(pixels[offset:offset + 3].hex())


def Count(path, colour, rectangles):
    width, height, pixels = ReadPpm(path)
    wanted = bytes.fromhex(colour)
    counts = []
    for left, top, right, bottom in rectangles:
        count = 0
        for y in range(max(0, top), min(height, bottom)):
            row = pixels[3 * width * y:3 * width * (y + 1)]
            count += sum(1 for x in range(max(0, left), min(width, right)) if row[3 * x:3 * x + 3] == wanted)
        counts.append(str(count))
    print(" ".join(counts))


def main(arguments):
    command, rest = arguments[0], arguments[1:]
    if command == "places":
        WritePlaces(rest[0], rest[1], int(rest[2]), int(rest[3]))
    elif command == "window":
        Window(rest[0], rest[1])
    elif command == "steady":
        Steady(rest[0], rest[1], float(rest[2]), int(rest[3]), int(rest[4]))
    elif command == "output":
        Output(rest[0])
    elif command == "firstread":
        FirstRead(rest[0], rest[1], rest[2])
    elif command == "pointer":
        PointerServer(rest[0], rest[1], rest[2])
    elif command == "colour":
        Colour(rest[0], int(rest[1]), int(rest[2]))
    elif command == "count":
        numbers = [int(value) for value in rest[2:]]
        Count(rest[0], rest[1], list(zip(numbers[0::4], numbers[1::4], numbers[2::4], numbers[3::4])))
    else:
        raise SystemExit(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv[1:])
