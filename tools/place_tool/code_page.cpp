// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Table-based Windows-1252 conversion, so that the tool needs no text library.
#include "tools/place_tool/code_page.h"

#include <array>
#include <cstdio>

namespace {

// Bytes 0x80..0x9F; every other byte is the character of the same number.
constexpr std::array<char32_t, 32> kHighControlsRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CharacterOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighControlsRow[byte - 0x80] : char32_t{byte};
}

} // namespace

std::string Utf8Of(char32_t character)
{
    std::string out;
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | character >> 6);
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | character >> 12);
        out += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | character >> 18);
        out += static_cast<char>(0x80 | (character >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
    return out;
}

std::string Utf8FromWindows1252(std::string_view bytes)
{
    std::string out;
    for (const char byte : bytes)
        out += Utf8Of(CharacterOf(static_cast<unsigned char>(byte)));
    return out;
}

std::optional<std::u32string> DecodeUtf8(std::string_view utf8)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int following = 0;
        char32_t character = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            character = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            following = 1, character = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            following = 2, character = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            following = 3, character = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (utf8.size() - i <= static_cast<std::size_t>(following))
            return std::nullopt;
        for (int k = 1; k <= following; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            character = character << 6 | (next & 0x3F);
        }
        // Overlong forms, surrogates and numbers beyond Unicode are not UTF-8.
        if (character < least || (character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF)
            return std::nullopt;
        out += character;
        i += 1 + following;
    }
    return out;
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

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character <= 0x9F); }

std::string DisplayName(std::string_view bytes)
{
    std::string out;
    for (const char byte : bytes) {
        const char32_t character = CharacterOf(static_cast<unsigned char>(byte));
        if (IsControl(character)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
            out += escaped;
        } else {
            out += Utf8Of(character);
        }
    }
    return out;
}
