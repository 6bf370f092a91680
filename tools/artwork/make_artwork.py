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

from imagefiles import EncodeBmp, EncodePng  # noqa: E402
import gallows  # noqa: E402
import icon  # noqa: E402
import preview  # noqa: E402
import selfcheck  # noqa: E402
import tiles  # noqa: E402

ICON_SIZES = (32, 48, 64, 128, 256)


def _Write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(data)


def _WriteBmp(path, canvas, bitsPerPixel, palette=None):
    data = EncodeBmp(canvas, bitsPerPixel, palette)
    selfcheck.CheckRoundTrip(data, canvas, bitsPerPixel)
    _Write(path, data)


def Main(root):
    assets = os.path.join(root, "assets")
    stages = {stage: gallows.Stage(stage) for stage in range(1, 14)}
    keyTile, button, marker = tiles.KeyTile(), tiles.Button(), tiles.Marker()
    icons = {size: icon.Icon(size) for size in ICON_SIZES}
    selfcheck.CheckStages(stages)
    selfcheck.CheckSmallPictures(keyTile, button, marker, icons[32])

    _WriteBmp(os.path.join(assets, "key_tile.bmp"), keyTile, 24)
    _WriteBmp(os.path.join(assets, "button.bmp"), button, 24)
    _WriteBmp(os.path.join(assets, "marker.bmp"), marker, 24)
    stagePalette = sorted({colour for stage in range(8, 14) for colour in stages[stage].Colours()})
    for stage, canvas in stages.items():
        path = os.path.join(assets, f"stage{stage:02d}.bmp")
        if stage <= 7:
            _WriteBmp(path, canvas, 24)
        else:
            _WriteBmp(path, canvas, 8, stagePalette)
    _WriteBmp(os.path.join(assets, "icon.bmp"), icons[32], 4, icon.PALETTE)
    for size, canvas in icons.items():
        _Write(os.path.join(assets, "icons", f"vendrimo-{size}.png"), EncodePng(canvas))
    sheet = preview.Sheet(stages, keyTile, button, marker, icons)
    _Write(os.path.join(root, "docs", "artwork-preview.png"), EncodePng(sheet))


if __name__ == "__main__":
    defaultRoot = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    Main(os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else defaultRoot))
