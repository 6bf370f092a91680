// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The two maps the game's editor shows, made for a place list: with a mark at each place, and without.
#pragma once

#include "place_store/place_table.h"

#include <string>

inline constexpr const char* kMarkedMapName = "kaartnedplaatsen.bmp";
inline constexpr const char* kUnmarkedMapName = "kaartnedzonderplaatsen.bmp";

struct MarkedMap {
    std::string bitmap; // the BMP file's bytes
    int marks = 0;      // the places that got a mark
    int clipped = 0;    // of them, the marks cut off by the map's edge (or wholly off it)
};

// The unmarked map with one mark at each place in play that has a name and a position, where
// the game's map has it (MarkCentres in place_store/map_marks.h).
MarkedMap MarkedMapFor(const PlaceTable& table);
