// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the 26 letter keys lie: three QWERTY rows, each key a tile with its caption on top.
#pragma once

#include <array>

struct KeyPlace {
    char letter;
    int tileLeft;
    int tileTop;
    int captionLeft;
    int captionTop;
};

inline constexpr std::array<KeyPlace, 26> kKeyPlaces = {{
    // row 1, top 307
    {'Q', 17, 307, 25, 310}, {'W', 46, 307, 52, 310}, {'E', 76, 307, 84, 310}, {'R', 106, 307, 114, 310},
    {'T', 134, 307, 142, 310}, {'Y', 162, 307, 170, 310}, {'U', 190, 307, 198, 310}, {'I', 220, 307, 231, 310},
    {'O', 249, 307, 257, 310}, {'P', 277, 307, 285, 310},
    // row 2, top 335
    {'A', 30, 335, 38, 338}, {'S', 60, 335, 68, 339}, {'D', 90, 335, 98, 339}, {'F', 118, 335, 126, 339},
    {'G', 146, 335, 153, 339}, {'H', 174, 335, 182, 339}, {'J', 203, 335, 211, 338}, {'K', 231, 335, 239, 338},
    {'L', 259, 335, 267, 338},
    // row 3, top 363
    {'Z', 40, 363, 48, 366}, {'X', 72, 363, 80, 366}, {'C', 102, 363, 110, 366}, {'V', 132, 363, 140, 366},
    {'B', 162, 363, 170, 366}, {'N', 191, 363, 199, 366}, {'M', 221, 363, 228, 366},
}};

// The place of `letter`'s key.
constexpr const KeyPlace& KeyPlaceOf(char letter)
{
    for (const KeyPlace& place : kKeyPlaces)
        if (place.letter == letter)
            return place;
    return kKeyPlaces[0];
}
