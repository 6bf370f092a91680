# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pixel canvas, shape masks and shaded painting, all hard-edged (no blending)."""

import math
from collections import namedtuple

GREEN = (0, 128, 0)  # window background; also the see-through colour of the stages

# How a material is coloured: a one-pixel outline, a lit band towards the upper left,
# a shaded band towards the lower right and the base colour inside.
Material = namedtuple("Material", "outline light base dark")


class Canvas:
    """A top-down RGB pixel grid; drawing goes through a translation (m_offsetX/Y)."""

    def __init__(self, width, height, background=GREEN):
        self.m_width = width
        self.m_height = height
        self.m_pixels = [[background] * width for _ in range(height)]
        self.m_offsetX = 0
        self.m_offsetY = 0

    def Width(self):
        return self.m_width

    def Height(self):
        return self.m_height

    def SetOffset(self, offsetX, offsetY):
        self.m_offsetX = offsetX
        self.m_offsetY = offsetY

    def Get(self, x, y):
        return self.m_pixels[y][x]

    def Rows(self):
        return self.m_pixels

    def Put(self, x, y, colour):
        """Sets one pixel in canvas coordinates, ignoring the translation."""
        if 0 <= x < self.m_width and 0 <= y < self.m_height:
            self.m_pixels[y][x] = colour

    def Set(self, x, y, colour):
        """Draws one pixel in frame coordinates; the background colour is never drawn."""
        assert colour != GREEN, "drawn pixel would be see-through"
        self.Put(x + self.m_offsetX, y + self.m_offsetY, colour)

    def Blit(self, other, left, top, skip=None):
        """Copies another canvas in at (left, top), leaving out pixels of colour skip."""
        for y, row in enumerate(other.Rows()):
            for x, colour in enumerate(row):
                if colour != skip:
                    self.Put(left + x, top + y, colour)

    def Colours(self):
        return sorted({colour for row in self.m_pixels for colour in row})


def _Box(x0, y0, x1, y1):
    return range(math.floor(y0), math.ceil(y1) + 1), range(math.floor(x0), math.ceil(x1) + 1)


def RectMask(x0, y0, x1, y1):
    """Pixels x0..x1, y0..y1 inclusive."""
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}


def SegmentMask(p0, p1, width, rounded=False):
    """Pixels whose centres lie within width/2 of the segment p0-p1 (flat or round ends)."""
    (ax, ay), (bx, by) = p0, p1
    dx, dy = bx - ax, by - ay
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    half = width / 2
    rows, cols = _Box(min(ax, bx) - half, min(ay, by) - half, max(ax, bx) + half, max(ay, by) + half)
    mask = set()
    for y in rows:
        for x in cols:
            cx, cy = x + 0.5 - ax, y + 0.5 - ay
            along = cx * ux + cy * uy
            across = -cx * uy + cy * ux
            if rounded:
                t = min(max(along, 0.0), length)
                inside = math.hypot(cx - t * ux, cy - t * uy) <= half
            else:
                inside = 0 <= along <= length and abs(across) <= half
            if inside:
                mask.add((x, y))
    return mask


def EllipseMask(cx, cy, rx, ry):
    rows, cols = _Box(cx - rx, cy - ry, cx + rx, cy + ry)
    return {(x, y) for y in rows for x in cols
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0}


def RingMask(cx, cy, rx, ry, thickness):
    return EllipseMask(cx, cy, rx, ry) - EllipseMask(cx, cy, rx - thickness, ry - thickness)


def PolygonMask(points):
    """Pixels whose centres lie inside the polygon (even-odd rule)."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    rows, cols = _Box(min(xs), min(ys), max(xs), max(ys))
    mask = set()
    for y in rows:
        py = y + 0.5
        crossings = []
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay <= py < by) or (by <= py < ay):
                crossings.append(ax + (py - ay) * (bx - ax) / (by - ay))
        crossings.sort()
        for left, right in zip(crossings[::2], crossings[1::2]):
            mask.update((x, y) for x in cols if left <= x + 0.5 < right)
    return mask


def _Runs(mask, step):
    """For each pixel, how many mask pixels lie in a row from it in direction step (itself included)."""
    runs = {}
    dx, dy = step
    for x, y in sorted(mask, key=lambda p: (p[0] * dx + p[1] * dy)):
        runs[(x, y)] = runs.get((x - dx, y - dy), 0) + 1
    return runs


def ShadeMask(mask, band=2, outline=1):
    """Classifies each pixel as 'outline', 'light', 'dark' or 'base', lit from the upper left."""
    fromLeft = _Runs(mask, (1, 0))
    fromTop = _Runs(mask, (0, 1))
    fromRight = _Runs(mask, (-1, 0))
    fromBottom = _Runs(mask, (0, -1))
    shades = {}
    for p in mask:
        lit = min(fromLeft[p], fromTop[p])
        shaded = min(fromRight[p], fromBottom[p])
        if min(lit, shaded) <= outline:
            shades[p] = "outline"
        elif min(lit, shaded) <= outline + band:
            shades[p] = "light" if lit < shaded or (lit == shaded and fromLeft[p] <= fromRight[p]) else "dark"
        else:
            shades[p] = "base"
    return shades


def Paint(canvas, mask, material, band=2, outline=1, pattern=None, within=None):
    """Paints a mask with its material's shading; pattern(x, y, shade) may change a colour.

    With within given, the shading is that of the whole mask but only those pixels are painted.
    """
    for (x, y), shade in ShadeMask(mask, band, outline).items():
        if within is not None and (x, y) not in within:
            continue
        colour = getattr(material, shade)
        if pattern is not None:
            colour = pattern(x, y, shade) or colour
        canvas.Set(x, y, colour)
