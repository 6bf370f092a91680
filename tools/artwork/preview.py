# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A contact sheet of all artwork, the stages shown as they stack up in the window."""

import os
import sys

from raster import Canvas, GREEN

_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(_ROOT, "facts"))
import facts  # noqa: E402

# Where each stage picture's control stands in the window (left, top), as the window places it:
# facts/stages.json is the one place that says so.
STAGE_PLACES = {stage["stage"]: (stage["left"], stage["top"]) for stage in facts.STAGES}
COUNTER_PLACE = (275, 184)
VIEW_LEFT, VIEW_TOP, VIEW_WIDTH, VIEW_HEIGHT = 80, 22, 232, 224  # window area in each panel
SHEET_BACKGROUND = (40, 40, 40)
CAPTION = (230, 230, 230)

GLYPHS = {  # 4 x 7 pixel digits, scaled up for the counter and the panel numbers
    "0": ["0110", "1001", "1001", "1001", "1001", "1001", "0110"],
    "1": ["0010", "0110", "0010", "0010", "0010", "0010", "0111"],
    "2": ["0110", "1001", "0001", "0010", "0100", "1000", "1111"],
    "3": ["1110", "0001", "0001", "0110", "0001", "0001", "1110"],
    "4": ["0010", "0110", "1010", "1010", "1111", "0010", "0010"],
    "5": ["1111", "1000", "1110", "0001", "0001", "1001", "0110"],
    "6": ["0110", "1000", "1000", "1110", "1001", "1001", "0110"],
    "7": ["1111", "0001", "0010", "0010", "0100", "0100", "0100"],
    "8": ["0110", "1001", "1001", "0110", "1001", "1001", "0110"],
    "9": ["0110", "1001", "1001", "0111", "0001", "0001", "0110"],
    "X": ["1001", "1001", "0110", "0110", "0110", "1001", "1001"],
}


def DrawText(canvas, text, left, top, colour, scale):
    for index, character in enumerate(text):
        for row, bits in enumerate(GLYPHS[character]):
            for column, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            canvas.Put(left + (index * 5 + column) * scale + dx,
                                       top + row * scale + dy, colour)


def CounterLook(misses):
    """Caption and colour of the miss counter after a number of misses."""
    colours = [(0, 255, 0)] * 4 + [(0, 255, 255)] * 3 + [(255, 255, 0)] * 3 + [(255, 0, 0)] * 4
    return ("X" if misses == 13 else str(misses + 1)), colours[misses]


def WindowView(stages, shown):
    """The drawing's corner of the window with stages 1..shown stacked, counter between 1 and 2."""
    view = Canvas(VIEW_WIDTH, VIEW_HEIGHT)
    for stage in range(1, shown + 1):
        left, top = STAGE_PLACES[stage]
        view.Blit(stages[stage], left - VIEW_LEFT, top - VIEW_TOP, skip=GREEN)
        if stage == 1:
            text, colour = CounterLook(shown)
            DrawText(view, text, COUNTER_PLACE[0] - VIEW_LEFT + 1, COUNTER_PLACE[1] - VIEW_TOP + 2,
                     colour, 3)
    return view


def Zoom(canvas, factor):
    zoomed = Canvas(canvas.Width() * factor, canvas.Height() * factor)
    for y, row in enumerate(canvas.Rows()):
        for x, colour in enumerate(row):
            for dy in range(factor):
                for dx in range(factor):
                    zoomed.Put(x * factor + dx, y * factor + dy, colour)
    return zoomed


def Sheet(stages, keyTile, button, marker, icons):
    """Five panels a row for the thirteen stages, then the small pictures and the icon sizes."""
    gap = 12
    cellWidth, cellHeight = VIEW_WIDTH + gap, VIEW_HEIGHT + gap + 16
    width = 5 * cellWidth + gap
    height = 3 * cellHeight + 300 + gap
    sheet = Canvas(width, height, SHEET_BACKGROUND)
    for stage in range(1, 14):
        left = gap + (stage - 1) % 5 * cellWidth
        top = gap + (stage - 1) // 5 * cellHeight
        DrawText(sheet, str(stage), left, top, CAPTION, 2)
        sheet.Blit(WindowView(stages, stage), left, top + 16)
    left = gap + 3 * cellWidth
    top = gap + 2 * cellHeight + 16
    sheet.Blit(Zoom(keyTile, 4), left, top)
    sheet.Blit(Zoom(marker, 4), left + 120, top)
    sheet.Blit(keyTile, left + 180, top)
    sheet.Blit(marker, left + 214, top)
    sheet.Blit(Zoom(button, 4), left, top + 110)
    sheet.Blit(button, left + 380, top + 110)
    top = gap + 3 * cellHeight
    left = gap
    sheet.Blit(Zoom(icons[32], 8), left, top)
    left += 256 + gap
    for size in sorted(icons):
        sheet.Blit(icons[size], left, top)
        left += size + gap
    return sheet
