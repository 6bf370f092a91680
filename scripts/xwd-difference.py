#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints how many pixels two pictures of a window, as xwd writes them, differ in; the sizes and
the pixel formats must be the same. Exits non-zero when the pictures cannot be compared.

Usage: scripts/xwd-difference.py FIRST.xwd SECOND.xwd
"""

import struct
import sys


def Pixels(path):
    """The picture's width, height, bits per pixel and rows, from xwd's big-endian header."""
    with open(path, "rb") as picture:
        data = picture.read()
    fields = struct.unpack(">25I", data[:100])
    headerSize, width, height = fields[0], fields[4], fields[5]
    bitsPerPixel, bytesPerLine, colours = fields[11], fields[12], fields[19]
    start = headerSize + 12 * colours
    rows = [data[start + y * bytesPerLine:start + y * bytesPerLine + width * bitsPerPixel // 8] for y in range(height)]
    return (width, height, bitsPerPixel), rows


def Main(first, second):
    firstForm, firstRows = Pixels(first)
    secondForm, secondRows = Pixels(second)
    if firstForm != secondForm:
        sys.exit(f"xwd-difference: {first} is {firstForm}, {second} is {secondForm}")
    step = firstForm[2] // 8
    differing = sum(a[x:x + step] != b[x:x + step] for a, b in zip(firstRows, secondRows)
                    for x in range(0, len(a), step))
    print(differing)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    Main(sys.argv[1], sys.argv[2])
