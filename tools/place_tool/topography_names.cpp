// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a list's place in the gazetteer by its name and marker, and gives the name a map prints.
#include "tools/place_tool/topography_names.h"

#include "tools/place_tool/gazetteer.h"
#include "tools/place_tool/name_folding.h"

#include <cmath>

namespace {

// How far (window pixels) a marker may lie from the gazetteer's and still be that place: an
// editor's click beside the place's mark on its map, some 5 km at most.
constexpr double kReach = 10;

// Where GeoNames names a place otherwise than a Dutch map does: in English, or by the district
// at its centre.
struct MapName {
    std::int32_t id;
    const char* name;
};
constexpr MapName kMapNames[] = {
    {2747373, "Den Haag"},  // The Hague
    {2759879, "Almere"},    // Almere Stad
    {2749812, "Noordwijk"}, // Noordwijk-Binnen
};

std::string NameOnMap(const GazetteerPlace& place)
{
    for (const MapName& mapName : kMapNames)
        if (mapName.id == place.id)
            return mapName.name;
    return place.name;
}

} // namespace

std::string TopographyName(std::string_view name, std::int32_t markerLeft, std::int32_t markerTop)
{
    const std::string folded = FoldedName(name);
    const GazetteerPlace* nearest = nullptr;
    double nearestDistance = 0;
    for (const GazetteerPlace& place : Gazetteer()) {
        if (place.foldedGameName != folded && place.foldedName != folded)
            continue;
        const double distance = std::hypot(static_cast<double>(place.markerLeft) - markerLeft,
                                           static_cast<double>(place.markerTop) - markerTop);
        // Of two as near, the bigger: the table runs biggest first.
        if (distance <= kReach && (!nearest || distance < nearestDistance)) {
            nearest = &place;
            nearestDistance = distance;
        }
    }
    return nearest ? NameOnMap(*nearest) : std::string();
}
