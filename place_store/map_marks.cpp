// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The marks' geometry in whole-number arithmetic, exact for any marker position a file can hold.
#include "place_store/map_marks.h"

#include <algorithm>

namespace {

// floor(a / b) and ceil(a / b) for b > 0, also for a negative a.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
std::int64_t CeilDivide(std::int64_t a, std::int64_t b) { return -FloorDivide(-a, b); }

// Where a mark's 10 pixels start along one axis of the double-size map: the control pixels that
// show map pixels centre - 2 .. centre + 2 are first .. last, which lie at 2 * first .. 2 * last + 1
// there, with their middle at first + last + 1.
std::int64_t DoubleStart(std::int64_t centre, std::int64_t (*firstControlPixel)(std::int64_t))
{
    const std::int64_t first = firstControlPixel(centre - 2);
    const std::int64_t last = firstControlPixel(centre + 3) - 1;
    return first + last + 1 - 5;
}

} // namespace

MapPixel MarkCentreOf(std::int32_t markerLeft, std::int32_t markerTop)
{
    const std::int64_t x = std::int64_t{markerLeft} + kMarkerCentreX - kMapLeft;
    const std::int64_t y = std::int64_t{markerTop} + kMarkerCentreY - kMapTop;
    return {FloorDivide(x * kMapPictureWidth, kMapWidth), FloorDivide(y * kMapPictureHeight, kMapHeight)};
}

std::vector<MapPixel> MarkCentres(const PlaceTable& table)
{
    std::vector<MapPixel> centres;
    const int count = std::clamp(table.PlaceCount, 0, kMaxPlaces);
    for (int place = 1; place <= count; ++place)
        if (HasVisibleCharacter(PlaceNameText(table, place)) && MarkerLeftOf(table, place) != 0)
            centres.push_back(MarkCentreOf(MarkerLeftOf(table, place), MarkerTopOf(table, place)));
    return centres;
}

std::int64_t FirstControlColumn(std::int64_t u) { return CeilDivide(u * kMapWidth, kMapPictureWidth); }

std::int64_t FirstControlRow(std::int64_t v) { return CeilDivide(v * kMapHeight, kMapPictureHeight); }

MapPixel DoubleMarkCorner(MapPixel centre)
{
    return {DoubleStart(centre.u, FirstControlColumn), DoubleStart(centre.v, FirstControlRow)};
}
