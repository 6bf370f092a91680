// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The gazetteer: every populated place of the Netherlands with its game name and marker position.
#pragma once

#include "tools/place_tool/provinces.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GazetteerPlace {
    std::int32_t id = 0;      // GeoNames id
    std::string name;         // as GeoNames has it, UTF-8
    std::string gameName;     // what the list stores: A to Z and the space, when playable
    Province province = Province::Drenthe;
    std::int32_t population = 0;
    std::int32_t markerLeft = 0; // the marker's top-left corner, window pixels, as the editor stores it
    std::int32_t markerTop = 0;
    std::string unplayable;      // why the place cannot be in a list, in Dutch; empty when it can
    std::string foldedName;      // FoldedName of name and of gameName, for searching
    std::string foldedGameName;

    bool Playable() const { return unplayable.empty(); }
};

struct GazetteerRead {
    std::vector<GazetteerPlace> places; // in the file's order: biggest first
    std::string failure;                // empty when every row was read
};

// Reads the gazetteer's CSV (geonames_id,name,game_name,province,population,lat,lon,MarkerLeft,
// MarkerTop,unplayable).
GazetteerRead ReadGazetteer(std::string_view csv);

// The gazetteer built into the tool, read at its first use.
const std::vector<GazetteerPlace>& Gazetteer();

// The place with this GeoNames id; null when there is none.
const GazetteerPlace* PlaceWithId(std::int32_t id);

// The places whose name or game name is `name` (UTF-8), compared folded, in `province` if given.
std::vector<const GazetteerPlace*> PlacesNamed(std::string_view name, std::optional<Province> province = {});

// The places whose name or game name holds `text`, compared folded, biggest first.
std::vector<const GazetteerPlace*> PlacesContaining(std::string_view text, std::optional<Province> province = {});

// The `count` places whose name or game name is nearest to `text` by edit distance, folded;
// among equally near ones the biggest.
std::vector<const GazetteerPlace*> NearestPlaces(std::string_view text, std::size_t count,
                                                 std::optional<Province> province = {});

// A whole number with points between the thousands, as Dutch writes it: 70.251.
std::string DutchNumber(std::int64_t value);

// One place for a list of candidates: "ALPHEN (Alphen aan den Rijn, Zuid-Holland, 70.251 inwoners, id 2759875)".
std::string Described(const GazetteerPlace& place);
