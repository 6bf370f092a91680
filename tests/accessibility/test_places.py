# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The place list that the accessibility tests play on, and its plaatsen.dat."""

import os
import shutil
import struct

PLACES = ["EDE", "ASSEN", "DEN HAAG"]  # three lengths: the number of letters tells the place
# Each where the gazetteer puts its marker, and where on the map the game says that lies.
MARKERS = {"EDE": (766, 380), "ASSEN": (899, 145), "DEN HAAG": (560, 368)}
CLUES = {"EDE": "in het midden, in Gelderland", "ASSEN": "in het noordoosten, in Drenthe",
         "DEN HAAG": "in het westen, in Zuid-Holland"}


def write_place_file(folder):
    """plaatsen.dat: 200 names of 16 bytes (length, then the bytes), left and top, the count."""
    record = bytearray(4804)
    for k, name in enumerate(PLACES):
        data = name.encode("cp1252")
        record[16 * k] = len(data)
        record[16 * k + 1:16 * k + 1 + len(data)] = data
        struct.pack_into("<i", record, 3200 + 4 * k, MARKERS[name][0])
        struct.pack_into("<i", record, 4000 + 4 * k, MARKERS[name][1])
    struct.pack_into("<i", record, 4800, len(PLACES))
    with open(os.path.join(folder, "plaatsen.dat"), "wb") as out:
        out.write(record)


def fill_play_folder(folder, assets):
    """The folder the game is started in: the place file and the two map pictures from ASSETS_DIR."""
    write_place_file(folder)
    for picture in ("kaartnedplaatsen.bmp", "kaartnedzonderplaatsen.bmp"):
        shutil.copy(os.path.join(assets, picture), folder)
