// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where things lie on the worksheet's A4 page: a map frame, and a marker taken onto it.
#pragma once

#include "tools/place_tool/map_fit.h"

#include <cstdint>

// A point on the Dutch national grid, in metres east and north.
struct GridPoint {
    double x;
    double y;
};

// A point on the page, in PDF points from the top-left corner (x right, y down).
struct PagePoint {
    double x;
    double y;
};

// A4 portrait, in points.
inline constexpr double kPageWidth = 595.2756;
inline constexpr double kPageHeight = 841.8898;
inline constexpr double kPageMargin = 40.0;

// A map frame shows the same stretch of land as the game's map picture, at the picture's aspect.
struct MapFrame {
    double left;
    double top;
    double width;

    constexpr double Height() const { return width * kMapPictureHeight / kMapPictureWidth; }
    constexpr double Right() const { return left + width; }
    constexpr double Bottom() const { return top + Height(); }
};

// Page 1's map at its largest: the width between the margins.
inline constexpr MapFrame kFullMapFrame = {kPageMargin, 90.0, 515.0};

// The frame of that height, centred between the margins under the same top edge.
MapFrame MapFrameOfHeight(double height);

// The point of the grid that the centre of a marker with this top-left corner (window pixels)
// shows: the centre of the map picture's pixel that the map control shows there, taken back
// through the picture's fit to the grid.
GridPoint MarkerGridPoint(std::int32_t markerLeft, std::int32_t markerTop);

// Where a point of the grid lies in the map frame.
PagePoint PageFromGrid(const MapFrame& frame, GridPoint point);

// Points of the page per metre of the grid, in the map frame.
double PageScale(const MapFrame& frame);
