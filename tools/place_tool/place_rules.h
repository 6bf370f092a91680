// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules about places that the tool checks and that import holds a new list to.
#pragma once

#include "place_store/place_table.h"

#include <cstdint>
#include <string_view>

// The map control's client area: x 408..1008, y 6..704 in window pixels.
inline constexpr int kMapLeft = 408;
inline constexpr int kMapRight = 1008;
inline constexpr int kMapTop = 6;
inline constexpr int kMapBottom = 704;

// The marker picture is 11 x 12 and its centre lies 5 right of and 6 below its top-left corner.
inline constexpr int kMarkerWidth = 11;
inline constexpr int kMarkerHeight = 12;
inline constexpr int kMarkerCentreX = 5;
inline constexpr int kMarkerCentreY = 6;

// The table the game's Load makes of a file's bytes (at least 4804 of them): the first 4804,
// with length bytes above 15 taken as 15 and PlaceCount clamped to 0..200.
PlaceTable TableFromFileBytes(std::string_view bytes);

// True when the editor's count treats the name as a blank row: empty, " " or "   ".
bool IsBlankRow(std::string_view name);

// What the editor's CountPlaces makes of these names: the number of non-blank names before the
// first blank one, 200 when none is blank.
std::int32_t EditorPlaceCount(const PlaceTable& table);

// True when a key of the on-screen keyboard makes this byte: A to Z and the space.
bool IsKeyCharacter(char byte);

// True when a marker with this top-left corner has its centre on the map.
bool MarkerOnMap(std::int32_t left, std::int32_t top);

// True when two markers' 11 x 12 pictures cover a common pixel.
bool MarkersOverlap(std::int32_t leftA, std::int32_t topA, std::int32_t leftB, std::int32_t topB);

// True when the name has a character other than the space: a name that can be a place.
bool HasVisibleCharacter(std::string_view name);
