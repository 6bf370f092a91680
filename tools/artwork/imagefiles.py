# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes canvases as uncompressed Windows bitmaps or PNG files, and reads bitmaps back."""

import struct
import zlib

PIXELS_PER_METRE = 3780  # 96 dots per inch, the layout's design resolution


def _RowBytes(width, bitsPerPixel):
    return (width * bitsPerPixel + 31) // 32 * 4


def EncodeBmp(canvas, bitsPerPixel, palette=None):
    """BITMAPINFOHEADER, BI_RGB, bottom-up rows padded to 4 bytes; 4 and 8 bit use a palette."""
    width, height = canvas.Width(), canvas.Height()
    rowSize = _RowBytes(width, bitsPerPixel)
    colourTable = b""
    if bitsPerPixel in (4, 8):
        slots = 1 << bitsPerPixel
        assert palette is not None and len(palette) <= slots, "palette too large"
        entries = list(palette) + [(0, 0, 0)] * (slots - len(palette))
        colourTable = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in entries)
        index = {colour: i for i, colour in enumerate(palette)}
    else:
        assert bitsPerPixel == 24
    rows = []
    for row in reversed(canvas.Rows()):
        if bitsPerPixel == 24:
            data = b"".join(struct.pack("<BBB", b, g, r) for r, g, b in row)
        elif bitsPerPixel == 8:
            data = bytes(index[colour] for colour in row)
        else:
            nibbles = [index[colour] for colour in row] + [0]
            data = bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, width, 2))
        rows.append(data + b"\0" * (rowSize - len(data)))
    pixelData = b"".join(rows)
    offset = 14 + 40 + len(colourTable)
    fileHeader = struct.pack("<2sIHHI", b"BM", offset + len(pixelData), 0, 0, offset)
    infoHeader = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bitsPerPixel, 0, len(pixelData),
                             PIXELS_PER_METRE, PIXELS_PER_METRE, len(colourTable) // 4, 0)
    return fileHeader + infoHeader + colourTable + pixelData


def DecodeBmp(data):
    """Reads back what EncodeBmp writes: returns (width, height, bitsPerPixel, top-down rows)."""
    magic, fileSize, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    (headerSize, width, height, planes, bits, compression, imageSize,
     _, _, coloursUsed, _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    assert magic == b"BM" and fileSize == len(data) and headerSize == 40 and planes == 1
    assert compression == 0 and height > 0, "expected BI_RGB, bottom-up"
    palette = [struct.unpack_from("<BBB", data, 54 + 4 * i)[::-1] for i in range(coloursUsed)]
    rowSize = _RowBytes(width, bits)
    assert imageSize == rowSize * height and offset + imageSize == len(data)
    rows = []
    for y in range(height):
        raw = data[offset + (height - 1 - y) * rowSize:][:rowSize]
        if bits == 24:
            row = [tuple(raw[3 * x:3 * x + 3][::-1]) for x in range(width)]
        elif bits == 8:
            row = [palette[raw[x]] for x in range(width)]
        else:
            row = [palette[(raw[x // 2] >> (4 if x % 2 == 0 else 0)) & 15] for x in range(width)]
        rows.append(row)
    return width, height, bits, rows


def _Chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))


def EncodePng(canvas):
    """8-bit RGB PNG with no time or text chunks, so the bytes depend on the pixels alone."""
    raw = b"".join(b"\0" + bytes(channel for colour in row for channel in colour)
                   for row in canvas.Rows())
    header = struct.pack(">IIBBBBB", canvas.Width(), canvas.Height(), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _Chunk(b"IHDR", header)
            + _Chunk(b"IDAT", zlib.compress(raw, 9)) + _Chunk(b"IEND", b""))


def EncodeIco(canvases):
    """A Windows icon file holding each canvas as a PNG image, smallest first (Windows Vista and
    later read PNG images in icons at every size)."""
    images = [EncodePng(canvas) for canvas in canvases]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for canvas, image in zip(canvases, images):
        side = canvas.Width()
        entries += struct.pack("<BBBBHHII", side % 256, canvas.Height() % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return header + entries + b"".join(images)
