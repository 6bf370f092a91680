// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Building fixture tables and converting them to and from file bytes.
#include "tests/support/place_fixture.h"

#include <cstring>

// Builds place tables and copies them to and from raw bytes; a `count` of 0 or more is stored as
// given, even if it disagrees with `places`.
PlaceTable TableOf(const std::vector<FixturePlace>& places, int count)
{
    PlaceTable table;
    // Zeroes unused entries and any padding, so BytesOf gives the same bytes for equal input.
    std::memset(&table, 0, sizeof table);
    for (std::size_t k = 0; k < places.size(); ++k) {
        StoreName(table.PlaceName[k], places[k].name);
        table.MarkerLeft[k] = places[k].left;
        table.MarkerTop[k] = places[k].top;
    }
    table.PlaceCount = count < 0 ? static_cast<std::int32_t>(places.size()) : count;
    return table;
}

std::vector<unsigned char> BytesOf(const PlaceTable& table)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&table);
    return {bytes, bytes + sizeof table};
}

PlaceTable TableFromBytes(const std::vector<unsigned char>& bytes)
{
    PlaceTable table;
    std::memset(&table, 0, sizeof table);
    // A shorter input leaves the rest zero; extra bytes are ignored.
    std::memcpy(&table, bytes.data(), std::min(bytes.size(), sizeof table));
    return table;
}
