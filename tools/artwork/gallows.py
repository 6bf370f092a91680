# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The thirteen stage pictures: the ground, the gallows in wood and rope, and the hanged man.

Coordinates are those of stages 1 to 7; stages 8 to 13 draw the same shapes one pixel left and
one pixel up, because their controls sit one pixel right of and below those of stages 1 to 7.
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

POST = RectMask(40, 14, 51, 203)
BEAM = RectMask(28, 14, 164, 25)
ROPE_X = 135  # centre line of the rope and of the figure
FIGURE_MIRROR = 2 * ROPE_X  # x -> FIGURE_MIRROR - x swaps the figure's sides (pixel x -> that - 1)
NOOSE = RingMask(ROPE_X, 65, 8, 12, 4)
COLLAR = RingMask(ROPE_X, 73, 9, 4.5, 3.5)  # the front of the noose, drawn over the neck
SHIRT_OUTLINE = [(124, 82), (128, 77), (142, 77), (146, 82), (148, 104), (146, 129),
                 (124, 129), (122, 104)]
ABOVE_GROUND = RectMask(0, 0, WIDTH - 1, GROUND_TOP - 1)


def _Mirror(points):
    return [(FIGURE_MIRROR - x, y) for x, y in points]


def _Hash(a, b, seed):
    return ((a * 73856093) ^ (b * 19349663) ^ (seed * 83492791)) & 0xFFFF


def _Grain(p0, p1, seed):
    """Broken streaks along a plank, on its base colour only."""
    (ax, ay), (bx, by) = p0, p1
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length

    def Pattern(x, y, shade):
        if shade != "base":
            return None
        cx, cy = x + 0.5 - ax, y + 0.5 - ay
        across = math.floor(-cx * uy + cy * ux)
        along = math.floor((cx * ux + cy * uy) / 7)
        if _Hash(across, 0, seed) % 3 == 0 and _Hash(across, along, seed) % 5 < 3:
            return WOOD_GRAIN
        return None
    return Pattern


def _Twist(x, y, shade):
    """Diagonal strands of a laid rope."""
    return ROPE_TWIST if shade == "base" and (x + y) % 3 == 0 else None


def _Turns(x, y, shade):
    """Horizontal turns of rope wound round a beam or coiled into a knot."""
    return ROPE.dark if shade in ("base", "light") and y % 3 == 0 else None


def DrawGround(canvas, colour):
    for y in range(GROUND_TOP, GROUND_BOTTOM + 1):
        for x in range(GROUND_LEFT, GROUND_RIGHT + 1):
            canvas.Set(x, y, colour)


def DrawPost(canvas):
    Paint(canvas, POST, WOOD, pattern=_Grain((46, 14), (46, 203), 1))


def _Strut(p0, p1, seed):
    return lambda canvas: Paint(canvas, (SegmentMask(p0, p1, 9) & ABOVE_GROUND) - POST, WOOD,
                                pattern=_Grain(p0, p1, seed))


DrawLeftFoot = _Strut((46, 160), (12, 207), 2)
DrawRightFoot = _Strut((46, 160), (80, 207), 3)


def DrawBeam(canvas):
    Paint(canvas, BEAM, WOOD, pattern=_Grain((28, 20), (164, 20), 4))


def DrawBrace(canvas):
    p0, p1 = (46, 84), (104, 18)
    Paint(canvas, SegmentMask(p0, p1, 8) - POST - BEAM, WOOD, pattern=_Grain(p0, p1, 5))


def DrawRope(canvas):
    Paint(canvas, RectMask(ROPE_X - 5, 12, ROPE_X + 4, 27), ROPE, band=1, pattern=_Turns)
    Paint(canvas, RectMask(ROPE_X - 2, 28, ROPE_X + 2, 40), ROPE, band=1, pattern=_Twist)
    Paint(canvas, RectMask(ROPE_X - 4, 40, ROPE_X + 3, 55), ROPE, band=1, pattern=_Turns)
    Paint(canvas, NOOSE, ROPE, band=1, pattern=_Twist)


def _Face(canvas):
    """Worried eyes under raised inner brows, a nose and a downturned mouth."""
    leftEye = [((129, 58), EYE_WHITE), ((131, 58), EYE_WHITE), ((129, 59), EYE_WHITE),
               ((131, 59), EYE_WHITE), ((130, 58), EYE_PUPIL), ((130, 59), EYE_PUPIL),
               ((128, 56), HAIR.dark), ((129, 56), HAIR.dark), ((130, 55), HAIR.dark),
               ((131, 55), HAIR.dark)]
    for (x, y), colour in leftEye:
        canvas.Set(x, y, colour)
        canvas.Set(FIGURE_MIRROR - 1 - x, y, colour)
    canvas.Set(ROPE_X - 1, 62, SKIN.dark)
    canvas.Set(ROPE_X, 63, SKIN.dark)
    for x in range(ROPE_X - 3, ROPE_X + 3):
        canvas.Set(x, 66 if ROPE_X - 2 <= x <= ROPE_X + 1 else 67, MOUTH)


def DrawHead(canvas):
    head = EllipseMask(ROPE_X, 58, 12, 13)
    ears = EllipseMask(ROPE_X - 12, 60, 2.5, 3.5) | EllipseMask(ROPE_X + 12, 60, 2.5, 3.5)
    Paint(canvas, RectMask(ROPE_X - 4, 68, ROPE_X + 3, 79), SKIN)
    Paint(canvas, ears, SKIN, band=1)
    Paint(canvas, head, SKIN, band=2)
    hair = {(x, y) for x, y in head
            if y < 52 - (x * 7 % 3 == 0) + 4 * (abs(x + 0.5 - ROPE_X) > 9)}
    Paint(canvas, head, HAIR, within=hair)
    _Face(canvas)
    Paint(canvas, COLLAR, ROPE, band=1, pattern=_Twist, within={p for p in COLLAR if p[1] >= 70})


def DrawBody(canvas):
    Paint(canvas, PolygonMask(SHIRT_OUTLINE), SHIRT)
    Paint(canvas, PolygonMask([(131, 77), (139, 77), (135, 84)]), SKIN, band=0)
    for y in range(90, 126, 9):
        canvas.Set(ROPE_X, y, BUTTON)
        canvas.Set(ROPE_X - 1, y, BUTTON)


def _Arm(mirror):
    flip = _Mirror if mirror else (lambda points: points)
    (shoulder, wrist, hand) = flip([(126.5, 82), (112, 118), (110.5, 121.5)])

    def Draw(canvas):
        Paint(canvas, SegmentMask(shoulder, wrist, 8.5, rounded=True), SHIRT)
        Paint(canvas, EllipseMask(hand[0], hand[1], 3.5, 4.5), SKIN, band=1)
    return Draw


def _Leg(mirror):
    flip = _Mirror if mirror else (lambda points: points)
    hip, ankle = flip([(130, 124), (123, 178)])
    foot = PolygonMask(flip([(119, 175), (127, 175), (127.5, 183), (125.5, 189.5), (116, 190.5),
                             (114.5, 187), (118, 181)]))
    toeRows = max(y for _, y in foot) - 2
    shirt = PolygonMask(SHIRT_OUTLINE)

    def Toes(x, y, shade):
        """Gaps between the toes along the bottom of the foot."""
        return SKIN.dark if shade != "outline" and y >= toeRows and x % 2 == 0 else None

    def Draw(canvas):
        Paint(canvas, foot, SKIN, band=1, pattern=Toes)
        Paint(canvas, SegmentMask(hip, ankle, 11) - shirt, TROUSERS)
    return Draw


PARTS = [DrawPost, DrawLeftFoot, DrawRightFoot, DrawBeam, DrawBrace, DrawRope, DrawHead,
         DrawBody, _Arm(False), _Arm(True), _Leg(False), _Leg(True)]


def StageOffset(stage):
    return (0, 0) if stage <= 7 else (-1, -1)


def Stage(stage):
    """Stage 1 is the bare ground; stage n adds part n to everything of stage n - 1."""
    canvas = Canvas(WIDTH, HEIGHT)
    canvas.SetOffset(*StageOffset(stage))
    DrawGround(canvas, GREY_GROUND if stage <= 7 else BLUE_GREY_GROUND)
    for draw in PARTS[:stage - 1]:
        draw(canvas)
    return canvas
