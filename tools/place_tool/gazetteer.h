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
    std::string where;           // for a name several places share: "Ameland" or "bij Enschede"; else empty
    std::string notTown;         // why make takes it after the towns ("gemeente Zaanstad"); empty for a town
    std::vector<std::string> otherNames; // GeoNames' other names a Dutch list can hold: Ljouwert, Snits
    std::string foldedName;      // FoldedName of name, gameName and otherNames, for searching
    std::string foldedGameName;
    std::vector<std::string> foldedOtherNames;

    bool Playable() const { return unplayable.empty(); }
    bool Town() const { return notTown.empty(); }
};

struct GazetteerRead {
    std::vector<GazetteerPlace> places; // in the file's order: biggest first
    std::string failure;                // empty when every row was read
};

// Reads the gazetteer's CSV (geonames_id,name,game_name,province,population,lat,lon,MarkerLeft,
// MarkerTop,unplayable,where,not_town,other_names, the other names joined by "|").
GazetteerRead ReadGazetteer(std::string_view csv);

// The gazetteer built into the tool, read at its first use.
const std::vector<GazetteerPlace>& Gazetteer();

// The place with this GeoNames id; null when there is none.
const GazetteerPlace* PlaceWithId(std::int32_t id);

// The places whose name or game name is `name` (UTF-8), compared folded, in `province` if given;
// when there are none, the places with `name` among their other names.
std::vector<const GazetteerPlace*> PlacesNamed(std::string_view name, std::optional<Province> province = {});

// The places whose name, game name or one of whose other names holds `text`, compared folded,
// biggest first.
std::vector<const GazetteerPlace*> PlacesContaining(std::string_view text, std::optional<Province> province = {});

// The other names of `place` that hold `text` (compared folded) when its name and game name do
// not; empty otherwise.
std::vector<std::string> OtherNamesHolding(const GazetteerPlace& place, std::string_view text);

// The `count` places whose name or game name is nearest to `text` by edit distance, folded;
// among equally near ones the biggest. (Other names are left out: they would offer a foreign
// spelling of a far-off town for a typing slip.)
std::vector<const GazetteerPlace*> NearestPlaces(std::string_view text, std::size_t count,
                                                 std::optional<Province> province = {});

// A whole number with points between the thousands, as Dutch writes it: 70.251.
std::string DutchNumber(std::int64_t value);

// Where a place that shares its name lies: "in Ameland", "bij Enschede"; empty for the others.
std::string WhereText(const GazetteerPlace& place);

// One place for a list of candidates: "DEN BOSCH ('s-Hertogenbosch, Noord-Brabant, 134.520 inwoners,
// id 2747351)", and for a name several places share "NES in Ameland (Nes, Friesland, …)".
std::string Described(const GazetteerPlace& place);
