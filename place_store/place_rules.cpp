// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The blank-row rule of the editor's count, the keyboard's characters and the marker geometry.
#include "place_store/place_rules.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// These checks work on plain values and table contents, without any control or file. Raw bytes
// become a table whose values are in range, and names, key characters and marker corners are
// tested against the shared constants.
PlaceTable TableFromFileBytes(std::string_view bytes)
{
    PlaceTable table;
    // Zeroing first leaves everything past a short input empty.
    std::memset(&table, 0, sizeof table);
    std::memcpy(&table, bytes.data(), std::min(bytes.size(), sizeof table));
    KeepInRange(table);
    return table;
}

bool IsBlankRow(std::string_view text) { return text.empty() || text == " " || text == "   "; }

std::int32_t EditorPlaceCount(const PlaceTable& table)
{
    return CountRowsBeforeBlank([&](int row) { return PlaceNameText(table, row + 1); });
}

bool IsKeyCharacter(char byte) { return (byte >= 'A' && byte <= 'Z') || byte == ' '; }

bool MarkerOnMap(std::int32_t left, std::int32_t top)
{
    // The sum is made in 64 bits, so an extreme coordinate cannot overflow. Left 403 gives x 408,
    // the map's first column; 402 falls outside.
    const std::int64_t x = std::int64_t{left} + kMarkerCentreX;
    const std::int64_t y = std::int64_t{top} + kMarkerCentreY;
    return x >= kMapLeft && x <= kMapRight && y >= kMapTop && y <= kMapBottom;
}

bool MarkersOverlap(std::int32_t leftA, std::int32_t topA, std::int32_t leftB, std::int32_t topB)
{
    // Lefts 503 and 513 share one column; 503 and 514 only touch.
    return std::llabs(std::int64_t{leftA} - leftB) < kMarkerWidth &&
           std::llabs(std::int64_t{topA} - topB) < kMarkerHeight;
}

bool HasVisibleCharacter(std::string_view name) { return name.find_first_not_of(' ') != std::string_view::npos; }
