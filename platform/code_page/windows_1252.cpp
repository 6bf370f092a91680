// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 by table: the 32 characters of bytes 0x80 to 0x9F, Latin-1 for the rest.
#include "platform/code_page/windows_1252.h"

#include <array>

namespace {

constexpr std::array<char32_t, 32> kHighControlsRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

} // namespace

char32_t Windows1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighControlsRow[byte - 0x80] : char32_t{byte};
}

std::optional<unsigned char> Windows1252Byte(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    for (std::size_t k = 0; k < kHighControlsRow.size(); ++k)
        if (kHighControlsRow[k] == character)
            return static_cast<unsigned char>(0x80 + k);
    return std::nullopt;
}

char32_t CapitalInWindows1252(char32_t character)
{
    if (character >= U'a' && character <= U'z')
        return character - 0x20;
    if (character >= 0xE0 && character <= 0xFE && character != 0xF7) // à..þ, not ÷
        return character - 0x20;
    switch (character) {
    case 0x00FF: return 0x0178; // ÿ -> Ÿ
    case 0x0161: return 0x0160; // š -> Š
    case 0x0153: return 0x0152; // œ -> Œ
    case 0x017E: return 0x017D; // ž -> Ž
    case 0x0131: return U'I';   // dotless ı, whose capital is the plain I
    case 0x017F: return U'S';   // long ſ
    default: return character;
    }
}
