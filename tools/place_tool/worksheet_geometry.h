// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where things lie on the worksheet's A4 page: the map frame, and a marker taken onto it.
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

// The map frame on page 1 shows the same stretch of land as the game's map picture, scaled to
// the width between the margins.
inline constexpr double kMapFrameLeft = kPageMargin;
inline constexpr double kMapFrameTop = 90.0;
inline constexpr double kMapFrameWidth = 515.0;
inline constexpr double kMapFrameHeight = kMapFrameWidth * kMapPictureHeight / kMapPictureWidth;

// The point of the grid that the centre of a marker with this top-left corner (window pixels)
// shows: the centre of the map picture's pixel that the map control shows there, taken back
// through the picture's fit to the grid.
GridPoint MarkerGridPoint(std::int32_t markerLeft, std::int32_t markerTop);

// Where a point of the grid lies in the map frame of page 1.
PagePoint PageFromGrid(GridPoint point);

// Points of the page per metre of the grid.
double PageScale();
