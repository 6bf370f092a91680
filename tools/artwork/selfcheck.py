# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the artwork against the window's needs before it is written."""

from raster import GREEN
from imagefiles import DecodeBmp
import gallows
import preview

# The miss counter's area in the window, which every stage must leave see-through.
COUNTER_LEFT, COUNTER_TOP, COUNTER_RIGHT, COUNTER_BOTTOM = 273, 182, 303, 210
GROUND_WINDOW_ROWS = range(234, 239)


def _Covered(canvas):
    return {(x, y) for y, row in enumerate(canvas.Rows()) for x, colour in enumerate(row)
            if colour != GREEN}


def CheckStages(stages, scale=1):
    """The stages' layout rules, in design pixels; at scale 2 each design pixel is 2 x 2."""
    s = scale
    for stage, canvas in stages.items():
        assert (canvas.Width(), canvas.Height()) == (200 * s, 210 * s), stage
        assert canvas.Get(0, 210 * s - 1) == GREEN, f"stage {stage}: bottom-left pixel must be green"
        left, top = preview.STAGE_PLACES[stage]
        offsetX, offsetY = gallows.StageOffset(stage)
        groundColour = gallows.GREY_GROUND if stage <= 7 else gallows.BLUE_GREY_GROUND
        firstRow = gallows.GROUND_TOP + offsetY
        assert firstRow == (204 if stage <= 7 else 203)
        assert [top + firstRow + i for i in range(5)] == list(GROUND_WINDOW_ROWS), stage
        for y in range(firstRow * s, (firstRow + 5) * s):
            for x in range((gallows.GROUND_LEFT + offsetX) * s, (gallows.GROUND_RIGHT + offsetX + 1) * s):
                assert canvas.Get(x, y) == groundColour, f"stage {stage}: ground at {x},{y}"
        for y in range((firstRow + 5) * s, 210 * s):
            assert all(colour == GREEN for colour in canvas.Rows()[y]), f"stage {stage}: row {y}"
        for y in range((COUNTER_TOP - top) * s, (COUNTER_BOTTOM - top + 1) * s):
            for x in range((COUNTER_LEFT - left) * s, min(COUNTER_RIGHT - left + 1, 200) * s):
                assert canvas.Get(x, y) == GREEN, f"stage {stage}: counter area at {x},{y}"
    for stage in range(2, 14):
        earlier, later = stages[stage - 1], stages[stage]
        shift = [(a - b) * s for a, b in zip(gallows.StageOffset(stage), gallows.StageOffset(stage - 1))]
        moved = {(x + shift[0], y + shift[1]) for x, y in _Covered(earlier)}
        assert moved <= _Covered(later), f"stage {stage} must contain stage {stage - 1}"
        assert len(_Covered(later)) > len(_Covered(earlier)), f"stage {stage} adds nothing"
    assert len(stages[13].Colours()) <= 256


def CheckSmallPictures(keyTile, button, marker, icon, scale=1):
    s = scale
    assert (keyTile.Width(), keyTile.Height()) == (24 * s, 23 * s)
    assert (button.Width(), button.Height()) == (92 * s, 23 * s)
    assert (marker.Width(), marker.Height()) == (11 * s, 11 * s)
    assert (icon.Width(), icon.Height()) == (32 * s, 32 * s) and len(icon.Colours()) <= 16


def CheckRoundTrip(data, canvas, bitsPerPixel):
    width, height, bits, rows = DecodeBmp(data)
    assert (width, height, bits) == (canvas.Width(), canvas.Height(), bitsPerPixel)
    assert rows == canvas.Rows(), "bitmap does not read back as drawn"
