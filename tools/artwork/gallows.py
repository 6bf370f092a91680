# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The thirteen stage pictures: the ground, the gallows in wood and rope, and the hanged man.

Coordinates are those of stages 1 to 7; stages 8 to 13 draw the same shapes one pixel left and
one pixel up, because their controls sit one pixel right of and below those of stages 1 to 7.
Every shape is drawn afresh at a scale (1, or 2 for screens scaled to 200 %): outlines, bands and
textures grow with it, curves and slopes get the finer pixels, and single pixels become squares.
"""

import math

from raster import (Canvas, Material, Paint, RectMask, SegmentMask, EllipseMask, RingMask,
                    PolygonMask)

WIDTH, HEIGHT = 200, 210
GREY_GROUND = (102, 102, 102)
BLUE_GREY_GROUND = (96, 96, 128)
GROUND_LEFT, GROUND_RIGHT, GROUND_TOP, GROUND_BOTTOM = 1, 198, 204, 208

WOOD = Material((74, 44, 20), (198, 142, 80), (158, 104, 54), (114, 72, 36))
WOOD_GRAIN = (136, 88, 44)
ROPE = Material((112, 84, 42), (236, 212, 150), (210, 178, 114), (172, 138, 82))
ROPE_TWIST = (182, 148, 90)
SKIN = Material((122, 66, 42), (252, 214, 180), (238, 186, 148), (208, 148, 112))
HAIR = Material((58, 32, 14), (128, 80, 40), (96, 58, 26), (74, 44, 18))
SHIRT = Material((18, 34, 112), (90, 136, 236), (48, 94, 206), (30, 62, 156))
TROUSERS = Material((66, 8, 8), (170, 42, 42), (134, 20, 20), (100, 12, 12))
EYE_WHITE = (250, 250, 246)
EYE_PUPIL = (34, 22, 18)
MOUTH = (150, 52, 48)
BUTTON = (214, 222, 240)

ROPE_X = 135  # centre line of the rope and of the figure
FIGURE_MIRROR = 2 * ROPE_X  # x -> FIGURE_MIRROR - x swaps the figure's sides (pixel x -> that - 1)
SHIRT_OUTLINE = [(124, 82), (128, 77), (142, 77), (146, 82), (148, 104), (146, 129),
                 (124, 129), (122, 104)]


class Pen:
    """Draws in the design's coordinates at a scale: a design pixel is scale x scale pixels."""

    def __init__(self, canvas, scale):
        self.canvas = canvas
        self.scale = scale

    def Rect(self, x0, y0, x1, y1):
        """Design pixels x0..x1, y0..y1 inclusive."""
        s = self.scale
        return RectMask(x0 * s, y0 * s, x1 * s + s - 1, y1 * s + s - 1)

    def Segment(self, p0, p1, width, rounded=False):
        return SegmentMask(self._Point(p0), self._Point(p1), width * self.scale, rounded)

    def Ellipse(self, cx, cy, rx, ry):
        s = self.scale
        return EllipseMask(cx * s, cy * s, rx * s, ry * s)

    def Ring(self, cx, cy, rx, ry, thickness):
        s = self.scale
        return RingMask(cx * s, cy * s, rx * s, ry * s, thickness * s)

    def Polygon(self, points):
        return PolygonMask([self._Point(p) for p in points])

    def Paint(self, mask, material, band=2, outline=1, pattern=None, within=None):
        Paint(self.canvas, mask, material, band * self.scale, outline * self.scale, pattern, within)

    def Dot(self, x, y, colour):
        """One design pixel."""
        for dy in range(self.scale):
            for dx in range(self.scale):
                self.canvas.Set(x * self.scale + dx, y * self.scale + dy, colour)

    def Design(self, x, y):
        """The design position of a pixel's centre."""
        return (x + 0.5) / self.scale, (y + 0.5) / self.scale

    def _Point(self, p):
        return p[0] * self.scale, p[1] * self.scale


def _Post(pen):
    return pen.Rect(40, 14, 51, 203)


def _Beam(pen):
    return pen.Rect(28, 14, 164, 25)


def _AboveGround(pen):
    return pen.Rect(0, 0, WIDTH - 1, GROUND_TOP - 1)


def _Mirror(points):
    return [(FIGURE_MIRROR - x, y) for x, y in points]


def _Hash(a, b, seed):
    return ((a * 73856093) ^ (b * 19349663) ^ (seed * 83492791)) & 0xFFFF


def _Grain(pen, p0, p1, seed):
    """Broken streaks along a plank, on its base colour only."""
    (ax, ay), (bx, by) = p0, p1
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length

    def Pattern(x, y, shade):
        if shade != "base":
            return None
        px, py = pen.Design(x, y)
        cx, cy = px - ax, py - ay
        across = math.floor(-cx * uy + cy * ux)
        along = math.floor((cx * ux + cy * uy) / 7)
        if _Hash(across, 0, seed) % 3 == 0 and _Hash(across, along, seed) % 5 < 3:
            return WOOD_GRAIN
        return None
    return Pattern


def _Twist(pen):
    """Diagonal strands of a laid rope."""
    s = pen.scale
    return lambda x, y, shade: ROPE_TWIST if shade == "base" and (x + y) % (3 * s) < s else None


def _Turns(pen):
    """Horizontal turns of rope wound round a beam or coiled into a knot."""
    s = pen.scale
    return lambda x, y, shade: ROPE.dark if shade in ("base", "light") and y % (3 * s) < s else None


def DrawGround(pen, colour):
    for x, y in pen.Rect(GROUND_LEFT, GROUND_TOP, GROUND_RIGHT, GROUND_BOTTOM):
        pen.canvas.Set(x, y, colour)


def DrawPost(pen):
    pen.Paint(_Post(pen), WOOD, pattern=_Grain(pen, (46, 14), (46, 203), 1))


def _Strut(p0, p1, seed):
    return lambda pen: pen.Paint((pen.Segment(p0, p1, 9) & _AboveGround(pen)) - _Post(pen), WOOD,
                                 pattern=_Grain(pen, p0, p1, seed))


DrawLeftFoot = _Strut((46, 160), (12, 207), 2)
DrawRightFoot = _Strut((46, 160), (80, 207), 3)


def DrawBeam(pen):
    pen.Paint(_Beam(pen), WOOD, pattern=_Grain(pen, (28, 20), (164, 20), 4))


def DrawBrace(pen):
    p0, p1 = (46, 84), (104, 18)
    pen.Paint(pen.Segment(p0, p1, 8) - _Post(pen) - _Beam(pen), WOOD, pattern=_Grain(pen, p0, p1, 5))


def DrawRope(pen):
    pen.Paint(pen.Rect(ROPE_X - 5, 12, ROPE_X + 4, 27), ROPE, band=1, pattern=_Turns(pen))
    pen.Paint(pen.Rect(ROPE_X - 2, 28, ROPE_X + 2, 40), ROPE, band=1, pattern=_Twist(pen))
    pen.Paint(pen.Rect(ROPE_X - 4, 40, ROPE_X + 3, 55), ROPE, band=1, pattern=_Turns(pen))
    pen.Paint(pen.Ring(ROPE_X, 65, 8, 12, 4), ROPE, band=1, pattern=_Twist(pen))


def _Face(pen):
    """Worried eyes under raised inner brows, a nose and a downturned mouth."""
    leftEye = [((129, 58), EYE_WHITE), ((131, 58), EYE_WHITE), ((129, 59), EYE_WHITE),
               ((131, 59), EYE_WHITE), ((130, 58), EYE_PUPIL), ((130, 59), EYE_PUPIL),
               ((128, 56), HAIR.dark), ((129, 56), HAIR.dark), ((130, 55), HAIR.dark),
               ((131, 55), HAIR.dark)]
    for (x, y), colour in leftEye:
        pen.Dot(x, y, colour)
        pen.Dot(FIGURE_MIRROR - 1 - x, y, colour)
    pen.Dot(ROPE_X - 1, 62, SKIN.dark)
    pen.Dot(ROPE_X, 63, SKIN.dark)
    for x in range(ROPE_X - 3, ROPE_X + 3):
        pen.Dot(x, 66 if ROPE_X - 2 <= x <= ROPE_X + 1 else 67, MOUTH)


def DrawHead(pen):
    head = pen.Ellipse(ROPE_X, 58, 12, 13)
    ears = pen.Ellipse(ROPE_X - 12, 60, 2.5, 3.5) | pen.Ellipse(ROPE_X + 12, 60, 2.5, 3.5)
    pen.Paint(pen.Rect(ROPE_X - 4, 68, ROPE_X + 3, 79), SKIN)
    pen.Paint(ears, SKIN, band=1)
    pen.Paint(head, SKIN, band=2)
    s = pen.scale

    def Hair(x, y):
        column = x // s
        return y / s < 52 - (column * 7 % 3 == 0) + 4 * (abs(column + 0.5 - ROPE_X) > 9)
    pen.Paint(head, HAIR, within={(x, y) for x, y in head if Hair(x, y)})
    _Face(pen)
    collar = pen.Ring(ROPE_X, 73, 9, 4.5, 3.5)
    pen.Paint(collar, ROPE, band=1, pattern=_Twist(pen), within={p for p in collar if p[1] >= 70 * s})


def DrawBody(pen):
    pen.Paint(pen.Polygon(SHIRT_OUTLINE), SHIRT)
    pen.Paint(pen.Polygon([(131, 77), (139, 77), (135, 84)]), SKIN, band=0)
    for y in range(90, 126, 9):
        pen.Dot(ROPE_X, y, BUTTON)
        pen.Dot(ROPE_X - 1, y, BUTTON)


def _Arm(mirror):
    flip = _Mirror if mirror else (lambda points: points)
    (shoulder, wrist, hand) = flip([(126.5, 82), (112, 118), (110.5, 121.5)])

    def Draw(pen):
        pen.Paint(pen.Segment(shoulder, wrist, 8.5, rounded=True), SHIRT)
        pen.Paint(pen.Ellipse(hand[0], hand[1], 3.5, 4.5), SKIN, band=1)
    return Draw


def _Leg(mirror):
    flip = _Mirror if mirror else (lambda points: points)
    hip, ankle = flip([(130, 124), (123, 178)])
    footOutline = flip([(119, 175), (127, 175), (127.5, 183), (125.5, 189.5), (116, 190.5),
                        (114.5, 187), (118, 181)])

    def Draw(pen):
        s = pen.scale
        foot = pen.Polygon(footOutline)
        toeRows = max(y for _, y in foot) // s - 2

        def Toes(x, y, shade):
            """Gaps between the toes along the bottom of the foot."""
            return SKIN.dark if shade != "outline" and y // s >= toeRows and (x // s) % 2 == 0 else None
        pen.Paint(foot, SKIN, band=1, pattern=Toes)
        pen.Paint(pen.Segment(hip, ankle, 11) - pen.Polygon(SHIRT_OUTLINE), TROUSERS)
    return Draw


PARTS = [DrawPost, DrawLeftFoot, DrawRightFoot, DrawBeam, DrawBrace, DrawRope, DrawHead,
         DrawBody, _Arm(False), _Arm(True), _Leg(False), _Leg(True)]


def StageOffset(stage):
    return (0, 0) if stage <= 7 else (-1, -1)


def Stage(stage, scale=1):
    """Stage 1 is the bare ground; stage n adds part n to everything of stage n - 1."""
    canvas = Canvas(WIDTH * scale, HEIGHT * scale)
    offsetX, offsetY = StageOffset(stage)
    canvas.SetOffset(offsetX * scale, offsetY * scale)
    pen = Pen(canvas, scale)
    DrawGround(pen, GREY_GROUND if stage <= 7 else BLUE_GREY_GROUND)
    for draw in PARTS[:stage - 1]:
        draw(pen)
    return canvas
