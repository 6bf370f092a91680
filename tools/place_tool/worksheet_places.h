// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The places a worksheet asks: checked, picked and numbered in a shuffled order.
#pragma once

#include "place_store/place_table.h"

#include <cstdint>
#include <string>
#include <vector>

struct AskedPlace {
    int number = 0;     // on the worksheet, 1 onwards
    int place = 0;      // in the table
    std::string name;   // UTF-8
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::string mapName; // the name a topography map gives it, UTF-8; empty when the gazetteer knows none
};

// Why no worksheet can be made of the places in play, one Dutch sentence each: there are none,
// or one has a blank name, no position (MarkerLeft 0) or its marker off the map.
std::vector<std::string> WorksheetProblems(const PlaceTable& table);

// `count` of the places in play (at most PlaceCount), picked and numbered by a shuffle that the
// same seed repeats on every machine; a smaller count asks the first places of the same shuffle.
// Each comes with its name on a topography map where the gazetteer knows the place.
std::vector<AskedPlace> AskedPlaces(const PlaceTable& table, std::uint32_t seed, int count);
