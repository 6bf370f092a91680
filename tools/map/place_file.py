# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the 4804-byte place record (names, marker positions, count) that the game reads from plaatsen.dat."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "facts"))
import facts  # noqa: E402

PLACE_CAPACITY = facts.PLACES
MAX_NAME_LENGTH = facts.LONGEST_NAME
RECORD_SIZE = facts.RECORD_BYTES

# The map control: the 591 x 694 map is stretched by whole pixels into 601 x 699 at window (408, 6).
SOURCE_WIDTH, SOURCE_HEIGHT = facts.MAP["picture_width"], facts.MAP["picture_height"]
CONTROL_WIDTH, CONTROL_HEIGHT = facts.MAP["map_width"], facts.MAP["map_height"]
CONTROL_LEFT, CONTROL_TOP = facts.MAP["map_left"], facts.MAP["map_top"]
# The 11 x 12 marker is centred on the pressed point: its left edge lies 5 pixels left of it.
MARKER_LEFT_OFFSET = CONTROL_LEFT - facts.MAP["marker_centre_x"]


def SourcePixel(controlPixel, sourceSize, controlSize):
    """The source pixel that a control pixel shows: floor(x * source / control)."""
    return controlPixel * sourceSize // controlSize


def ControlPixel(sourcePixel, sourceSize, controlSize):
    """The first control pixel that shows the given source pixel."""
    controlPixel = -(-sourcePixel * controlSize // sourceSize)  # ceil(u * control / source)
    assert SourcePixel(controlPixel, sourceSize, controlSize) == sourcePixel
    return controlPixel


def MarkerPosition(u, v):
    """MarkerLeft and MarkerTop that centre the marker on map pixel (u, v), as the editor stores a press."""
    cx = ControlPixel(u, SOURCE_WIDTH, CONTROL_WIDTH)
    cy = ControlPixel(v, SOURCE_HEIGHT, CONTROL_HEIGHT)
    return cx + MARKER_LEFT_OFFSET, cy


def PlaceRecord(places):
    """Return the record for places, a list of (name, (u, v)); they are stored sorted by name bytes.

    Names are stored in Windows-1252; unused slots and the bytes behind each name are zero.
    """
    encoded = sorted((name.encode("cp1252"), centre) for name, centre in places)
    assert len(encoded) <= PLACE_CAPACITY
    for name, _ in encoded:
        assert 1 <= len(name) <= MAX_NAME_LENGTH, name
    return facts.PlaceFileBytes([(name, *MarkerPosition(u, v)) for name, (u, v) in encoded])
