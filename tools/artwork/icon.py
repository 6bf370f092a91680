# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's icon: a hanged man on a small gallows on a raised green tile, with a red place marker.

The design is laid out on a 32-unit grid and drawn afresh at each size, so the larger icons get
finer edges and a face instead of doubled pixels. Every size uses the same sixteen colours.
"""

from raster import Canvas, Material, Paint, SegmentMask, EllipseMask, PolygonMask
from tiles import FACE, LIGHT_OUTER, LIGHT_INNER, DARK_OUTER, DARK_INNER
from tiles import MARKER_RED, MARKER_RING, MARKER_PLUS

WOOD_OUTLINE = (74, 44, 20)
WOOD_LIGHT = (198, 142, 80)
WOOD_BASE = (158, 104, 54)
ROPE = (210, 178, 114)
SKIN = (238, 186, 148)
SHIRT = (48, 94, 206)
GROUND = (102, 102, 102)
INK = (34, 22, 18)

PALETTE = [FACE, LIGHT_OUTER, LIGHT_INNER, DARK_OUTER, DARK_INNER, WOOD_OUTLINE, WOOD_LIGHT,
           WOOD_BASE, ROPE, SKIN, SHIRT, MARKER_PLUS, MARKER_RED, MARKER_RING, GROUND, INK]

WOOD = Material(WOOD_OUTLINE, WOOD_LIGHT, WOOD_BASE, WOOD_OUTLINE)
FIGURE_CENTRE = 15.5
MARKER = (21, 17, 9)  # left, top and size on the 32 grid


def _Flat(fill):
    return Material(INK, fill, fill, fill)


def _Box(x0, y0, x1, y1, unit):
    """Pixels whose centres lie in the box, given on the 32 grid."""
    return {(x, y) for y in range(round(y0 * unit) - 1, round(y1 * unit) + 1)
            for x in range(round(x0 * unit) - 1, round(x1 * unit) + 1)
            if x0 * unit <= x + 0.5 < x1 * unit and y0 * unit <= y + 0.5 < y1 * unit}


def _Scaled(points, unit):
    return [(x * unit, y * unit) for x, y in points]


def _Line(p0, p1, width, unit, rounded=False):
    (ax, ay), (bx, by) = p0, p1
    return SegmentMask((ax * unit, ay * unit), (bx * unit, by * unit), width * unit, rounded)


def _Tile(canvas, size):
    band = max(1, round(size / 40))
    for y in range(size):
        for x in range(size):
            ring = min(x, y, size - 1 - x, size - 1 - y)
            if ring >= 2 * band:
                continue
            inner = ring >= band
            if x >= size - 1 - ring or y >= size - 1 - ring:
                canvas.Put(x, y, DARK_INNER if inner else DARK_OUTER)
            else:
                canvas.Put(x, y, LIGHT_INNER if inner else LIGHT_OUTER)


def _Marker(canvas, unit):
    """The map's place marker: red square, white ring, dark red plus."""
    left, top, side = (round(value * unit) for value in MARKER)
    ring = max(1, round(side / 9))
    centre = side / 2
    for y in range(side):
        for x in range(side):
            depth = min(x, y, side - 1 - x, side - 1 - y)
            across = (abs(x + 0.5 - centre), abs(y + 0.5 - centre))
            inPlus = min(across) <= ring / 2 and max(across) <= side * 0.28
            if inPlus and depth >= 2 * ring:
                colour = MARKER_PLUS
            elif ring <= depth < 2 * ring:
                colour = MARKER_RING
            else:
                colour = MARKER_RED
            canvas.Set(left + x, top + y, colour)


def _Gallows(canvas, unit):
    small = unit < 2
    outline = 0 if small else max(1, round(unit * 0.5))
    band = max(1, round(unit * 0.7))
    wood = lambda mask: Paint(canvas, mask, WOOD, band=band, outline=outline)
    post = _Box(5, 4, 8, 26, unit)
    beam = _Box(3, 4, FIGURE_CENTRE + 4, 7, unit)
    ground = _Box(3, 26, 29, 28, unit)
    for x, y in ground:
        canvas.Set(x, y, GROUND)
    wood(_Line((6.5, 20), (2.5, 26.5), 2, unit) - post - ground)
    wood(_Line((6.5, 20), (10.5, 26.5), 2, unit) - post - ground)
    wood(post)
    wood(_Line((6.5, 13), (12.5, 6), 2, unit) - post - beam)
    wood(beam)


def _Figure(canvas, unit):
    small = unit < 2
    outline = 0 if small else max(1, round(unit * 0.4))
    paint = lambda mask, fill: Paint(canvas, mask, _Flat(fill), band=0, outline=outline)
    c = FIGURE_CENTRE
    limb = 1 if small else 1.5
    paint(_Line((c, 6), (c, 10), 1.2, unit), ROPE)
    for side in (-1, 1):
        paint(_Line((c + side * 1, 18.5), (c + side * 1.3, 24), limb + 0.2, unit, rounded=True),
              MARKER_PLUS)
    for side in (-1, 1):
        paint(_Line((c + side * 3, 14.5), (c + side * 4, 18.6), limb, unit, rounded=True), SHIRT)
    shoulders = 2.5 if small else 2.9
    paint(PolygonMask(_Scaled([(c - shoulders, 14), (c + shoulders, 14), (c + 2.5, 19.5),
                               (c - 2.5, 19.5)], unit)), SHIRT)
    paint(EllipseMask(c * unit, 11.5 * unit, 2.5 * unit, 2.5 * unit), SKIN)
    if not small:
        for side in (-1, 1):
            for x, y in EllipseMask((c + side * 1.1) * unit, 11.2 * unit, 0.35 * unit, 0.45 * unit):
                canvas.Set(x, y, INK)
        for x, y in _Line((c - 0.9, 13), (c + 0.9, 13), 0.3, unit):
            canvas.Set(x, y, INK)


def Icon(size):
    canvas = Canvas(size, size, FACE)
    unit = size / 32
    _Tile(canvas, size)
    _Gallows(canvas, unit)
    _Figure(canvas, unit)
    _Marker(canvas, unit)
    return canvas
