#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the window's pictures and the program icon into assets/, and a preview sheet into docs/.

Run from anywhere: python3 tools/artwork/make_artwork.py [repository root]
The output is the same bytes on every run.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from imagefiles import EncodeBmp, EncodeIco, EncodePng  # noqa: E402
import gallows  # noqa: E402
import icon  # noqa: E402
import preview  # noqa: E402
import selfcheck  # noqa: E402
import tiles  # noqa: E402

ICON_SIZES = (32, 48, 64, 128, 256)
# The sizes Windows shows a program's icon at, from the smallest list view to the largest tiles.
WINDOWS_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def _Write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(data)


def _WriteBmp(path, canvas, bitsPerPixel, palette=None):
    data = EncodeBmp(canvas, bitsPerPixel, palette)
    selfcheck.CheckRoundTrip(data, canvas, bitsPerPixel)
    _Write(path, data)


def _WritePictures(assets, scale, icons):
    """The window's pictures at a scale: 1 as designed, 2 for screens scaled to 200 % (name@2x)."""
    suffix = "" if scale == 1 else f"@{scale}x"
    stages = {stage: gallows.Stage(stage, scale) for stage in range(1, 14)}
    keyTile, button, marker = tiles.KeyTile(scale), tiles.Button(scale), tiles.Marker(scale)
    selfcheck.CheckStages(stages, scale)
    selfcheck.CheckSmallPictures(keyTile, button, marker, icons[32 * scale], scale)

    _WriteBmp(os.path.join(assets, f"key_tile{suffix}.bmp"), keyTile, 24)
    _WriteBmp(os.path.join(assets, f"button{suffix}.bmp"), button, 24)
    _WriteBmp(os.path.join(assets, f"marker{suffix}.bmp"), marker, 24)
    stagePalette = sorted({colour for stage in range(8, 14) for colour in stages[stage].Colours()})
    for stage, canvas in stages.items():
        path = os.path.join(assets, f"stage{stage:02d}{suffix}.bmp")
        if stage <= 7:
            _WriteBmp(path, canvas, 24)
        else:
            _WriteBmp(path, canvas, 8, stagePalette)
    _WriteBmp(os.path.join(assets, f"icon{suffix}.bmp"), icons[32 * scale], 4, icon.PALETTE)
    return stages, keyTile, button, marker


def Main(root):
    assets = os.path.join(root, "assets")
    icons = {size: icon.Icon(size) for size in ICON_SIZES}
    stages, keyTile, button, marker = _WritePictures(assets, 1, icons)
    _WritePictures(assets, 2, icons)
    for size, canvas in icons.items():
        _Write(os.path.join(assets, "icons", f"vendrimo-{size}.png"), EncodePng(canvas))
    windowsIcons = [icons[size] if size in icons else icon.Icon(size) for size in WINDOWS_ICON_SIZES]
    _Write(os.path.join(assets, "icons", "vendrimo.ico"), EncodeIco(windowsIcons))
    sheet = preview.Sheet(stages, keyTile, button, marker, icons)
    _Write(os.path.join(root, "docs", "artwork-preview.png"), EncodePng(sheet))


if __name__ == "__main__":
    defaultRoot = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    Main(os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else defaultRoot))
