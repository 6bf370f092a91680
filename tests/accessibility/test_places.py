# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The place list that the accessibility tests play on, and its plaatsen.dat."""

import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "facts"))
import facts  # noqa: E402

PLACES = ["EDE", "ASSEN", "DEN HAAG"]  # three lengths: the number of letters tells the place
# Each where the gazetteer puts its marker, and where on the map the game says that lies.
MARKERS = {"EDE": (766, 380), "ASSEN": (899, 145), "DEN HAAG": (560, 368)}
CLUES = {"EDE": "in het midden, in Gelderland", "ASSEN": "in het noordoosten, in Drenthe",
         "DEN HAAG": "in het westen, in Zuid-Holland"}


def write_place_file(folder):
    """plaatsen.dat with PLACES in that order, each at its marker."""
    facts.WritePlaceFile(os.path.join(folder, facts.PLACE_FILE_NAME), [(name, *MARKERS[name]) for name in PLACES])


def fill_play_folder(folder, assets):
    """The folder the game is started in: the place file and the two map pictures from ASSETS_DIR."""
    write_place_file(folder)
    for picture in ("kaartnedplaatsen.bmp", "kaartnedzonderplaatsen.bmp"):
        shutil.copy(os.path.join(assets, picture), folder)
