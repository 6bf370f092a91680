// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the 26 letter keys lie: three QWERTY rows, each key a tile with its caption on top, as
// facts/keys.json has them (kKeyPlaces), where the tools read them too.
#pragma once

#include "facts/keys.h"

// The place of `letter`'s key.
constexpr const KeyPlace& KeyPlaceOf(char letter)
{
    for (const KeyPlace& place : kKeyPlaces)
        if (place.letter == letter)
            return place;
    return kKeyPlaces[0];
}
