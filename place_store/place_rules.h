// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules about places, in one home for the game and the place-list tool: where the map
// and the marker lie, the editor's blank rows and count, and the characters the keys make.
#pragma once

#include "facts/map.h"
#include "place_store/place_table.h"

#include <array>
#include <cstdint>
#include <string_view>

// The map control in window pixels (facts/map.json): 601 x 699 at (408, 6), so x 408..1008 and
// y 6..704; the marker control is 11 x 12, its centre 5 right of and 6 below its top-left corner.
inline constexpr int kMapRight = kMapLeft + kMapWidth - 1;
inline constexpr int kMapBottom = kMapTop + kMapHeight - 1;

// The editor stores a press at (x, y) on the map as MarkerLeft = x + 403, MarkerTop = y: the
// marker's top-left corner in window pixels, with the marker centred on the press.
inline constexpr int kMarkerLeftFromMapX = kMapLeft - kMarkerCentreX;
inline constexpr int kMarkerTopFromMapY = kMapTop - kMarkerCentreY;
static_assert(kMarkerLeftFromMapX == 403 && kMarkerTopFromMapY == 0);

// The characters of the 27 keys, in the order of the key table: A to Z, then the space bar.
inline constexpr int kKeyCount = 27;
inline constexpr std::array<char, kKeyCount> kKeyCharacters = {
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N',
    'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', ' ',
};

// True when a key of the on-screen keyboard makes this byte: A to Z and the space.
bool IsKeyCharacter(char byte);

// The table the game's Load makes of a file's bytes (at least 4804 of them): the first 4804,
// with length bytes above 15 taken as 15 and PlaceCount clamped to 0..200.
PlaceTable TableFromFileBytes(std::string_view bytes);

// True when the editor's count takes the text as a blank row: empty, " " or "   " ("  " is not).
bool IsBlankRow(std::string_view text);

// The editor's count: the rows before the first blank one, 200 when none is. `rowText(k)` gives
// row k (0..199) as Windows-1252 bytes.
template <typename RowText>
std::int32_t CountRowsBeforeBlank(RowText rowText)
{
    for (int row = 0; row < kMaxPlaces; ++row)
        if (IsBlankRow(rowText(row)))
            return row;
    return kMaxPlaces;
}

// What the editor's count makes of the table's names, as its list shows them after a load.
std::int32_t EditorPlaceCount(const PlaceTable& table);

// True when a marker with this top-left corner has its centre on the map.
bool MarkerOnMap(std::int32_t left, std::int32_t top);

// True when two markers' 11 x 12 pictures cover a common pixel.
bool MarkersOverlap(std::int32_t leftA, std::int32_t topA, std::int32_t leftB, std::int32_t topB);

// True when the name has a character other than the space: a name that can be a place.
bool HasVisibleCharacter(std::string_view name);
