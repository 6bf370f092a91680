// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Place files written by a test: a few named places with their marker positions.
#pragma once

#include "place_store/place_table.h"

#include <string>
#include <vector>

struct FixturePlace {
    std::string name; // Windows-1252 bytes
    std::int32_t left = 600;
    std::int32_t top = 300;
};

// A table holding `places` as places 1.., with PlaceCount = `count` (default: all of them).
PlaceTable TableOf(const std::vector<FixturePlace>& places, int count = -1);

// The table's 4804 bytes, as a file holds them.
std::vector<unsigned char> BytesOf(const PlaceTable& table);

// The table a file's bytes hold (the file must be 4804 bytes or longer).
PlaceTable TableFromBytes(const std::vector<unsigned char>& bytes);
