// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of up to 200 places: the same 4804 bytes in memory and in "plaatsen.dat".
#pragma once

#include "facts/place_file.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A length-prefixed name in the Windows-1252 code page. Byte 0 is the length L, bytes 1..L the
// characters; the bytes behind them carry no meaning and are never cleared.
struct NameSlot {
    std::uint8_t bytes[kNameSlotBytes];
};
static_assert(sizeof(NameSlot) == 16);

// Field offsets and sizes are the file's (facts/place_file.json, where the tools read them too);
// integers are little-endian, as on every target we build.
struct PlaceTable {
    NameSlot PlaceName[kMaxPlaces];     // offset    0, 200 x 16: names, in place-number order
    std::int32_t MarkerLeft[kMaxPlaces]; // offset 3200, 200 x 4: marker's left edge, window pixels
    std::int32_t MarkerTop[kMaxPlaces];  // offset 4000, 200 x 4: marker's top edge, window pixels
    std::int32_t PlaceCount;             // offset 4800, 4: places in play, 0..200
};
static_assert(sizeof(PlaceTable) == 4804 && sizeof(PlaceTable) == kPlaceRecordBytes);
static_assert(offsetof(PlaceTable, PlaceName) == kPlaceNameOffset);
static_assert(offsetof(PlaceTable, MarkerLeft) == kMarkerLeftOffset);
static_assert(offsetof(PlaceTable, MarkerTop) == kMarkerTopOffset);
static_assert(offsetof(PlaceTable, PlaceCount) == kPlaceCountOffset);
static_assert(std::endian::native == std::endian::little, "the record's integers are little-endian");

// The name's L characters (at most 15, whatever the length byte says).
std::string NameText(const NameSlot& slot);

// Stores the first 15 bytes of `text`: the length byte and the characters, nothing behind them.
void StoreName(NameSlot& slot, std::string_view text);

// Place k (1..200) of the table.
inline NameSlot& PlaceNameOf(PlaceTable& table, int place) { return table.PlaceName[place - 1]; }
inline const NameSlot& PlaceNameOf(const PlaceTable& table, int place) { return table.PlaceName[place - 1]; }
inline std::string PlaceNameText(const PlaceTable& table, int place) { return NameText(PlaceNameOf(table, place)); }
inline std::int32_t& MarkerLeftOf(PlaceTable& table, int place) { return table.MarkerLeft[place - 1]; }
inline std::int32_t MarkerLeftOf(const PlaceTable& table, int place) { return table.MarkerLeft[place - 1]; }
inline std::int32_t& MarkerTopOf(PlaceTable& table, int place) { return table.MarkerTop[place - 1]; }
inline std::int32_t MarkerTopOf(const PlaceTable& table, int place) { return table.MarkerTop[place - 1]; }

// Brings fields a damaged file can hold into the range the rest of the program relies on:
// length bytes above 15 become 15, a count outside 0..200 is clamped to it.
void KeepInRange(PlaceTable& table);
