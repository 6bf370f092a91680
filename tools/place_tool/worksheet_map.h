// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The map of page 1: land, water and neighbours as vectors, and a numbered mark at each asked place.
#pragma once

#include "tools/place_tool/label_placement.h"
#include "tools/place_tool/worksheet_places.h"

#include <cairo.h>
#include <span>
#include <vector>

enum class Palette {
    Game, // sea, land and neighbours in the colours of the game's map
    Grey, // light greys that print well on a black-and-white printer
};

// Marks are round, of this radius; their numbers are set in bold at this size (points).
inline constexpr double kMarkRadius = 2.2;
inline constexpr double kNumberSize = 7.5;

struct MapMarks {
    std::vector<PagePoint> marks;    // the centre of each asked place's mark, in the places' order
    std::vector<PlacedLabel> labels; // its number's label
};

// Where the marks of the places and their numbers go in `frame`.
MapMarks LayOutMarks(std::span<const AskedPlace> places, const MapFrame& frame);

// Draws the map in `frame` with its marks and numbers.
void DrawMap(cairo_t* cr, std::span<const AskedPlace> places, const MapFrame& frame, Palette palette);
