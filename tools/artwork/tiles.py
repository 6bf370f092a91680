# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The key tile, the button and the place marker."""

from raster import Canvas

FACE = (0, 128, 0)
LIGHT_OUTER = (0, 223, 0)
LIGHT_INNER = (43, 255, 43)
DARK_OUTER = (0, 94, 0)
DARK_INNER = (0, 119, 0)

MARKER_RED = (255, 0, 0)
MARKER_RING = (255, 255, 255)
MARKER_PLUS = (128, 0, 0)


def RaisedTile(width, height):
    """A raised green face with two-pixel edges; the shaded edges own the two far corners."""
    canvas = Canvas(width, height, FACE)
    for y in range(height):
        for x in range(width):
            ring = min(x, y, width - 1 - x, height - 1 - y)
            if ring > 1:
                continue
            farSide = x == width - 1 - ring or y == height - 1 - ring
            if farSide:
                canvas.Put(x, y, DARK_OUTER if ring == 0 else DARK_INNER)
            else:
                canvas.Put(x, y, LIGHT_OUTER if ring == 0 else LIGHT_INNER)
    return canvas


def KeyTile():
    return RaisedTile(24, 23)


def Button():
    return RaisedTile(92, 23)


def Marker():
    """Red square, white ring one pixel in from the edge, dark red 5 x 5 plus in the middle."""
    canvas = Canvas(11, 11, MARKER_RED)
    for y in range(11):
        for x in range(11):
            if min(x, y, 10 - x, 10 - y) == 1:
                canvas.Put(x, y, MARKER_RING)
    for i in range(3, 8):
        canvas.Put(i, 5, MARKER_PLUS)
        canvas.Put(5, i, MARKER_PLUS)
    return canvas
