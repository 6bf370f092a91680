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


def RaisedTile(width, height, scale=1):
    """A raised green face with two-pixel edges; the shaded edges own the two far corners.

    At a larger scale the edges are as wide in design pixels, and the corners where the lit and
    the shaded edges meet are split along the finer diagonal.
    """
    width, height = width * scale, height * scale
    canvas = Canvas(width, height, FACE)
    for y in range(height):
        for x in range(width):
            depth = min(x, y, width - 1 - x, height - 1 - y)
            ring = depth // scale
            if ring > 1:
                continue
            farSide = width - 1 - x == depth or height - 1 - y == depth
            if farSide:
                canvas.Put(x, y, DARK_OUTER if ring == 0 else DARK_INNER)
            else:
                canvas.Put(x, y, LIGHT_OUTER if ring == 0 else LIGHT_INNER)
    return canvas


def KeyTile(scale=1):
    return RaisedTile(24, 23, scale)


def Button(scale=1):
    return RaisedTile(92, 23, scale)


def Marker(scale=1):
    """Red square, white ring one pixel in from the edge, dark red 5 x 5 plus in the middle."""
    side = 11 * scale
    canvas = Canvas(side, side, MARKER_RED)
    for y in range(side):
        for x in range(side):
            if min(x, y, side - 1 - x, side - 1 - y) // scale == 1:
                canvas.Put(x, y, MARKER_RING)
            if (x // scale == 5 and 3 <= y // scale <= 7) or (y // scale == 5 and 3 <= x // scale <= 7):
                canvas.Put(x, y, MARKER_PLUS)
    return canvas
