// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Names inside their 16-byte slots, and the range guard applied to a loaded table.
#include "place_store/place_table.h"

#include <algorithm>
#include <cstring>

std::string NameText(const NameSlot& slot)
{
    const std::size_t length = std::min<std::size_t>(slot.bytes[0], kMaxNameLength);
    return std::string(reinterpret_cast<const char*>(slot.bytes + 1), length);
}

void StoreName(NameSlot& slot, std::string_view text)
{
    const std::size_t length = std::min<std::size_t>(text.size(), kMaxNameLength);
    slot.bytes[0] = static_cast<std::uint8_t>(length);
    std::memcpy(slot.bytes + 1, text.data(), length);
}

void KeepInRange(PlaceTable& table)
{
    for (NameSlot& slot : table.PlaceName)
        slot.bytes[0] = std::min<std::uint8_t>(slot.bytes[0], kMaxNameLength);
    table.PlaceCount = std::clamp(table.PlaceCount, 0, kMaxPlaces);
}
