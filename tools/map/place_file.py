# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the 4804-byte place record (names, marker positions, count) that the game reads from plaatsen.dat."""

import struct

PLACE_CAPACITY = 200
NAME_SLOT_SIZE = 16
MAX_NAME_LENGTH = 15
RECORD_SIZE = PLACE_CAPACITY * NAME_SLOT_SIZE + 2 * PLACE_CAPACITY * 4 + 4  # 4804

# The map control: the 591 x 694 map is stretched by whole pixels into 601 x 699 at window (408, 6).
SOURCE_WIDTH, SOURCE_HEIGHT = 591, 694
CONTROL_WIDTH, CONTROL_HEIGHT = 601, 699
CONTROL_LEFT, CONTROL_TOP = 408, 6
# The 11 x 12 marker is centred on the pressed point: its left edge lies 5 pixels left of it.
MARKER_LEFT_OFFSET = CONTROL_LEFT - 5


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
    names = bytearray(PLACE_CAPACITY * NAME_SLOT_SIZE)
    lefts = [0] * PLACE_CAPACITY
    tops = [0] * PLACE_CAPACITY
    for index, (name, (u, v)) in enumerate(encoded):
        assert 1 <= len(name) <= MAX_NAME_LENGTH, name
        slot = index * NAME_SLOT_SIZE
        names[slot] = len(name)
        names[slot + 1:slot + 1 + len(name)] = name
        lefts[index], tops[index] = MarkerPosition(u, v)
    record = (bytes(names) + struct.pack("<200i", *lefts) + struct.pack("<200i", *tops)
              + struct.pack("<i", len(encoded)))
    assert len(record) == RECORD_SIZE
    return record
