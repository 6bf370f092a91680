# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A supersampled raster of surface kinds (sea, land, neighbour) that fills polygons and averages down to colours."""

import math
import sys

# The 16-bit lanes are read through memoryview.cast, which uses the machine's byte order.
assert sys.byteorder == "little", "the raster assumes a little-endian machine"

# Kind codes are chosen so that the sum over a 4 x 4 block, SUPERSAMPLE ** 2 * NEIGHBOUR = 512 at
# most, fits one 16-bit lane and still tells how many samples of each kind the block holds.
SEA = 0
LAND = 1
NEIGHBOUR = 32

SUPERSAMPLE = 4
LANE_BYTES = 2


class KindRaster:
    """Kinds of the sample points of a map, SUPERSAMPLE x SUPERSAMPLE samples per map pixel."""

    def __init__(self, width, height):
        self.m_width = width
        self.m_height = height
        self.m_sampleWidth = width * SUPERSAMPLE
        self.m_sampleHeight = height * SUPERSAMPLE
        self.m_rowBytes = self.m_sampleWidth * LANE_BYTES
        self.m_samples = bytearray(self.m_rowBytes * self.m_sampleHeight)
        self.m_fullRows = {kind: kind.to_bytes(LANE_BYTES, "little") * self.m_sampleWidth
                           for kind in (SEA, LAND, NEIGHBOUR)}

    def FillRing(self, ring, kind):
        """Set every sample whose centre lies inside the ring (even-odd rule) to kind.

        ring is a list of (px, py) map positions; a sample (i, j) has its centre at
        ((i + 0.5) / SUPERSAMPLE, (j + 0.5) / SUPERSAMPLE).
        """
        crossings = {}
        points = [(x * SUPERSAMPLE, y * SUPERSAMPLE) for x, y in ring]
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if y0 == y1:
                continue
            low, high = min(y0, y1), max(y0, y1)
            # Rows whose centre j + 0.5 lies in [low, high): each crossing is counted once.
            first = max(0, math.ceil(low - 0.5))
            last = min(self.m_sampleHeight - 1, math.ceil(high - 0.5) - 1)
            slope = (x1 - x0) / (y1 - y0)
            for row in range(first, last + 1):
                crossings.setdefault(row, []).append(x0 + (row + 0.5 - y0) * slope)
        fullRow = self.m_fullRows[kind]
        for row in sorted(crossings):
            xs = sorted(crossings[row])
            rowStart = row * self.m_rowBytes
            for left, right in zip(xs[0::2], xs[1::2]):
                begin = max(0, math.ceil(left - 0.5))
                end = min(self.m_sampleWidth, math.ceil(right - 0.5))
                if begin < end:
                    self.m_samples[rowStart + begin * LANE_BYTES:rowStart + end * LANE_BYTES] = \
                        fullRow[:(end - begin) * LANE_BYTES]

    def DrawLine(self, points, width, kind):
        """Draw a polyline of the given width in map pixels, with round joins and ends."""
        half = width / 2
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            length = math.hypot(x1 - x0, y1 - y0)
            nx, ny = -(y1 - y0) / length * half, (x1 - x0) / length * half
            self.FillRing([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                           (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], kind)
        for x, y in points:
            self.FillRing([(x + half * math.cos(a * math.pi / 8), y + half * math.sin(a * math.pi / 8))
                           for a in range(16)], kind)

    def BlockKindSums(self, row):
        """Return, for each map pixel of the row, the sum of the kind codes of its samples."""
        first = row * SUPERSAMPLE * self.m_rowBytes
        # Lanes never carry into each other: a column of SUPERSAMPLE samples sums to at most 128.
        columnSum = 0
        for subRow in range(SUPERSAMPLE):
            start = first + subRow * self.m_rowBytes
            columnSum += int.from_bytes(self.m_samples[start:start + self.m_rowBytes], "little")
        lanes = memoryview(columnSum.to_bytes(self.m_rowBytes, "little")).cast("H")
        blockSum = 0
        for offset in range(SUPERSAMPLE):
            blockSum += int.from_bytes(lanes[offset::SUPERSAMPLE].tobytes(), "little")
        return memoryview(blockSum.to_bytes(self.m_width * LANE_BYTES, "little")).cast("H")

    def Colours(self, colourOfKind, hardNeighbours=False):
        """Average the samples of every map pixel into a colour; returns rows of (r, g, b) tuples.

        colourOfKind maps SEA, LAND and NEIGHBOUR to (r, g, b); each channel is rounded to nearest.
        With hardNeighbours, a pixel is the neighbours' colour where they hold at least half of its
        samples and otherwise the average of its other samples alone, so that the neighbours'
        colour, which the window makes see-through, is blended into no pixel.
        """
        samplesPerPixel = SUPERSAMPLE * SUPERSAMPLE
        palette = {}
        for neighbours in range(samplesPerPixel + 1):
            for lands in range(samplesPerPixel + 1 - neighbours):
                seas = samplesPerPixel - neighbours - lands
                counts = (seas, lands, neighbours)
                if hardNeighbours:
                    counts = (0, 0, 1) if 2 * neighbours >= samplesPerPixel else (seas, lands, 0)
                total = sum(counts)
                palette[lands * LAND + neighbours * NEIGHBOUR] = tuple(
                    (counts[0] * colourOfKind[SEA][c] + counts[1] * colourOfKind[LAND][c]
                     + counts[2] * colourOfKind[NEIGHBOUR][c] + total // 2)
                    // total for c in range(3))
        return [[palette[value] for value in self.BlockKindSums(row)] for row in range(self.m_height)]
