// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The outlines of the map's land and water on the Dutch national grid, built into the tool.
#pragma once

#include <cstdint>
#include <span>

// A point on the Dutch national grid (RD New): metres east and north.
struct RdPoint {
    std::int32_t x;
    std::int32_t y;
};

// What a shape is; the shapes come in the order they are drawn, so that each lies over the last.
enum class MapSurface : std::uint8_t {
    Neighbour, // a neighbouring country's land, a closed ring
    Land,      // Dutch land, a closed ring
    Water,     // an inland water of the Netherlands, a closed ring drawn over the land
    Dam,       // a dam across such a water, an open line drawn as land
};

struct MapShape {
    MapSurface surface;
    std::uint32_t first; // index of the first point
    std::uint32_t count;
};

// Every shape of the map, in drawing order; made at build time from tools/map/data.
std::span<const MapShape> MapShapes();

// The points of one shape.
std::span<const RdPoint> ShapePoints(const MapShape& shape);
