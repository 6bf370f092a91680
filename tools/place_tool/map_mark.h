// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The 5 x 5 mark of a place on the editor's map, as tools/map/make_map.py draws it.
#pragma once

#include <cstdint>
#include <span>

struct MarkPixel {
    int dx; // from the mark's centre, -2..2
    int dy;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Every pixel the mark sets, in the order it sets them; made by tools/map/make_mark.py.
std::span<const MarkPixel> MapMarkPixels();
