# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes rows of (r, g, b) pixels as a 24-bit uncompressed BMP or as an 8-bit RGB PNG."""

import struct
import zlib

BMP_FILE_HEADER_SIZE = 14
BMP_INFO_HEADER_SIZE = 40  # BITMAPINFOHEADER
BI_RGB = 0
PIXELS_PER_METRE = 3780  # 96 dots per inch, the layout's design resolution


def BmpBytes(rows):
    """Return a bottom-up 24-bit BI_RGB bitmap file; every row is padded to a multiple of 4 bytes."""
    height = len(rows)
    width = len(rows[0])
    padding = b"\0" * (-width * 3 % 4)
    pixelData = b"".join(
        b"".join(bytes((b, g, r)) for r, g, b in row) + padding for row in reversed(rows))
    pixelOffset = BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE
    fileHeader = struct.pack("<2sIHHI", b"BM", pixelOffset + len(pixelData), 0, 0, pixelOffset)
    infoHeader = struct.pack("<IiiHHIIiiII", BMP_INFO_HEADER_SIZE, width, height, 1, 24, BI_RGB,
                             len(pixelData), PIXELS_PER_METRE, PIXELS_PER_METRE, 0, 0)
    return fileHeader + infoHeader + pixelData


def _PngChunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def PngBytes(rows):
    """Return a truecolour PNG without filtering, compressed at zlib's highest level."""
    height = len(rows)
    width = len(rows[0])
    raw = b"".join(b"\0" + b"".join(bytes(pixel) for pixel in row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _PngChunk(b"IHDR", header)
            + _PngChunk(b"IDAT", zlib.compress(raw, 9)) + _PngChunk(b"IEND", b""))


def WriteIfChanged(path, data):
    """Write data to path unless the file already holds exactly these bytes; returns True if written."""
    try:
        with open(path, "rb") as existing:
            if existing.read() == data:
                return False
    except FileNotFoundError:
        pass
    with open(path, "wb") as output:
        output.write(data)
    return True
