#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the fuzz targets' seed files into tests/fuzz/corpus/: place files of every shape the
loader must survive, and small bitmaps of each bit depth and header kind, with a few broken ones."""
import os
import shutil
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
PLACES = os.path.join(HERE, "corpus", "place_file_fuzz")
PICTURES = os.path.join(HERE, "corpus", "picture_fuzz")
sys.path.insert(0, os.path.join(HERE, "..", "..", "facts"))
import facts  # noqa: E402


def place_table(places, count=None, slot_tail=b""):
    """places: (name bytes, left, top, length byte or None); the record as the game stores it."""
    return facts.PlaceFileBytes([(name, left, top, length, slot_tail) for name, left, top, length in places], count)


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def place_seeds():
    shutil.copy(os.path.join(ASSETS, "plaatsen.dat"), os.path.join(PLACES, "starter.dat"))
    write(PLACES, "empty.dat", b"")
    write(PLACES, "zeros.dat", bytes(facts.RECORD_BYTES))
    three = place_table([(b"ZWOLLE", 500, 100, None), (b"ASSEN", 600, 200, None), (b"DEN HAAG", 700, 300, None)])
    write(PLACES, "three.dat", three)
    write(PLACES, "short.dat", three[:4000])
    write(PLACES, "long.dat", three + b"behind the record")
    write(PLACES, "count_negative.dat", place_table([(b"EDE", 600, 300, None)], count=-7))
    write(PLACES, "count_huge.dat", place_table([(b"EDE", 600, 300, None)], count=0x7FFFFFFF))
    write(PLACES, "length_255.dat", place_table([(b"A" * 15, 600, 300, 255), (b"EPE", 610, 310, 16)]))
    full = [(b"%03d PLAATSNAAMXY" % k, 403 + k, 6 + k, 15) for k in range(200)]
    write(PLACES, "two_hundred.dat", place_table(full[::-1]))
    accents = [(b"\xc9MMEN", 1, 1, None), (b"", 0, 0, None), (b" EDE", -5, -5, None), (b"EDE", 2**31 - 1, -2**31, None),
               (b"EDEN", 600, 300, None), (b"EDE", 0, 0, None), (b"\x80\x81\xff", 3, 3, None)]
    write(PLACES, "odd_names.dat", place_table(accents, slot_tail=b"OLDTAIL"))


def bmp(width, height, bits, pixels, palette=b"", header=40, compression=0, extra=b"", colours_used=0):
    """A bitmap file: file header, an info header of `header` bytes, palette, then pixel data."""
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                           colours_used, 0)
        info += extra
        info += bytes(header - len(info))
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette + pixels


def rows(width, height, bits, value):
    stride = (width * bits + 31) // 32 * 4
    return bytes((value + k) & 0xFF for k in range(stride * height))


def picture_seeds():
    for asset in ("stage01.bmp", "stage08.bmp", "key_tile.bmp", "icon.bmp", "marker.bmp"):
        shutil.copy(os.path.join(ASSETS, asset), os.path.join(PICTURES, asset))
    with open(os.path.join(ASSETS, "stage08.bmp"), "rb") as stage:
        write(PICTURES, "truncated_stage.bmp", stage.read()[:3000])
    grey = lambda n: b"".join(bytes([k * 255 // max(n - 1, 1)] * 3) + b"\0" for k in range(n))
    write(PICTURES, "mono.bmp", bmp(9, 5, 1, rows(9, 5, 1, 0x55), grey(2)))
    write(PICTURES, "four_bit.bmp", bmp(7, 3, 4, rows(7, 3, 4, 0x12), grey(16)))
    write(PICTURES, "eight_bit.bmp", bmp(5, 4, 8, rows(5, 4, 8, 0), grey(6), colours_used=6))
    # Rows of 3 pixels padded to 4 bytes, and indices past the 2-colour palette.
    write(PICTURES, "eight_bit_past_palette.bmp", bmp(3, 2, 8, bytes([0, 1, 5, 9, 1, 0, 200, 7]), grey(2), colours_used=2))
    write(PICTURES, "sixteen_bit.bmp", bmp(4, 3, 16, rows(4, 3, 16, 0x40)))
    masks565 = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    write(PICTURES, "sixteen_bit_565.bmp", bmp(4, 3, 16, rows(4, 3, 16, 0x40), masks565, compression=3))
    write(PICTURES, "top_down.bmp", bmp(3, -3, 24, rows(3, 3, 24, 0x80)))
    write(PICTURES, "thirty_two_v5.bmp",
          bmp(3, 2, 32, rows(3, 2, 32, 0x33), header=124, compression=3,
              extra=struct.pack("<IIII", 0xFF0000, 0xFF00, 0xFF, 0xFF000000)))
    write(PICTURES, "core_header.bmp", bmp(3, 2, 24, rows(3, 2, 24, 0x10), header=12))
    rle8 = bytes([3, 1, 0, 2, 2, 1, 0, 0, 3, 2, 0, 1])  # runs, an end of line, a delta, end of bitmap
    write(PICTURES, "rle8.bmp", bmp(6, 2, 8, rle8, grey(3), compression=1, colours_used=3))
    rle4 = bytes([4, 0x12, 0, 0, 0, 4, 0x21, 0x43, 0, 1])
    write(PICTURES, "rle4.bmp", bmp(4, 2, 4, rle4, grey(16), compression=2))
    write(PICTURES, "huge_claim.bmp", bmp(100000, 100000, 24, rows(2, 2, 24, 0)))
    write(PICTURES, "huge_rle.bmp", bmp(4096, 4096, 8, bytes([0, 1]), grey(2), compression=1, colours_used=2))
    write(PICTURES, "not_a_bitmap.bmp", b"PK\x03\x04 not a picture at all")
    write(PICTURES, "five_bytes.bmp", b"BM\x00\x00\x00")


if __name__ == "__main__":
    place_seeds()
    picture_seeds()
