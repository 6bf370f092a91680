// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the marks of a list's places lie on the map picture, and how a mark looks, as
// tools/map/make_map.py draws the starter list's: the game's map and the place-list tool's editor
// maps both draw them from here.
#pragma once

#include "place_store/place_rules.h"
#include "place_store/place_table.h"

#include <cstdint>
#include <span>
#include <vector>

// The map picture is kMapPictureWidth x kMapPictureHeight (591 x 694, facts/map.json), which the
// map control shows stretched by whole pixels; it is also drawn afresh at twice the control's
// size, for scaled screens.
inline constexpr int kDoubleMapWidth = 2 * kMapWidth;
inline constexpr int kDoubleMapHeight = 2 * kMapHeight;

// A pixel of a map picture; a mark's centre may lie off it (a marker beside the map).
struct MapPixel {
    std::int64_t u;
    std::int64_t v;
    friend bool operator==(const MapPixel&, const MapPixel&) = default;
};

// The map picture's pixel under a marker's centre: the control pixel (x, y) there taken back
// through the stretch, u = floor(x * 591 / 601), v = floor(y * 694 / 699).
MapPixel MarkCentreOf(std::int32_t markerLeft, std::int32_t markerTop);

// The centres of a list's marks: one for each place in play that has a name and a position, in
// place order, so that a later mark is drawn over an earlier one it touches.
std::vector<MapPixel> MarkCentres(const PlaceTable& table);

// The first control column (row) that shows column u (row v) of the map picture: the control
// shows each on one or two of its own, ceil(u * 601 / 591) up to the next one's.
std::int64_t FirstControlColumn(std::int64_t u);
std::int64_t FirstControlRow(std::int64_t v);

// The top-left pixel of a mark's 10 x 10 drawing on the double-size map (1202 x 1398): centred
// on the control pixels that show the mark's 5 x 5 map pixels, which are 5 or 6 each way.
MapPixel DoubleMarkCorner(MapPixel centre);

struct MarkPixel {
    int dx;
    int dy;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Every pixel a mark sets on the map picture, from its centre (dx, dy in -2..2); and on the
// double-size map, from DoubleMarkCorner (0..9). Taken from tools/map/make_map.py by make_mark.py.
std::span<const MarkPixel> MapMarkPixels();
std::span<const MarkPixel> DoubleMapMarkPixels();
