// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The chain from a marker's window pixels through the map control and picture to the grid and the page.
#include "tools/place_tool/worksheet_geometry.h"

#include "place_store/place_rules.h"

namespace {

constexpr int kControlWidth = kMapRight - kMapLeft + 1;
constexpr int kControlHeight = kMapBottom - kMapTop + 1;

// The grid's west and north edges of the map picture.
constexpr double kGridWest = kFitCentreX - kMapPictureWidth / 2.0 / kFitScale;
constexpr double kGridNorth = kFitCentreY + kMapPictureHeight / 2.0 / kFitScale;

// Division rounded towards minus infinity, as a position falls in its pixel.
std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor)
{
    const std::int64_t quotient = dividend / divisor;
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}

} // namespace

GridPoint MarkerGridPoint(std::int32_t markerLeft, std::int32_t markerTop)
{
    // The control shows picture pixel floor(c * picture / control) at its pixel c; the game's
    // marks are drawn centred on that pixel, and pixel u spans u..u + 1 of the fit.
    const std::int64_t controlX = std::int64_t{markerLeft} + kMarkerCentreX - kMapLeft;
    const std::int64_t controlY = std::int64_t{markerTop} + kMarkerCentreY - kMapTop;
    const double pictureX = static_cast<double>(FloorDivide(controlX * kMapPictureWidth, kControlWidth)) + 0.5;
    const double pictureY = static_cast<double>(FloorDivide(controlY * kMapPictureHeight, kControlHeight)) + 0.5;
    return {kFitCentreX + (pictureX - kMapPictureWidth / 2.0) / kFitScale,
            kFitCentreY - (pictureY - kMapPictureHeight / 2.0) / kFitScale};
}

MapFrame MapFrameOfHeight(double height)
{
    const double width = height * kMapPictureWidth / kMapPictureHeight;
    return {kFullMapFrame.left + (kFullMapFrame.width - width) / 2, kFullMapFrame.top, width};
}

double PageScale(const MapFrame& frame) { return frame.width / kMapPictureWidth * kFitScale; }

PagePoint PageFromGrid(const MapFrame& frame, GridPoint point)
{
    return {frame.left + (point.x - kGridWest) * PageScale(frame), frame.top + (kGridNorth - point.y) * PageScale(frame)};
}
