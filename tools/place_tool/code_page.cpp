// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 for terminals and CSV files, over the code page's one table.
#include "tools/place_tool/code_page.h"

#include "platform/code_page/windows_1252.h"

#include <cstdio>

// Converts between Windows-1252 bytes, code points and UTF-8. Utf8Of is the single encoder: both
// Utf8FromWindows1252 and DisplayName look each byte up in the code page table and pass the
// character to it. DecodeUtf8 goes the other way and gives nothing at all on the first malformed
// sequence, while Utf8Of does not check its argument for surrogates or range.
std::string Utf8Of(char32_t character)
{
    std::string out;
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        // The shift binds tighter than the OR. U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 =
        // 0xA9.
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
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    for (const char byte : bytes)
        out += Utf8Of(Windows1252Character(static_cast<unsigned char>(byte)));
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
        // The smallest character that needs this sequence length; C0 80 decodes to 0, below 0x80,
        // and is refused as overlong.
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
            // Reached by a continuation byte without a lead, 0x80 to 0xBF, and by 0xF8 and above.
            return std::nullopt;
        }
        // The remaining count includes the lead byte, so "equal" is already too short: E2 82 at
        // the end leaves 2 with 2 still to follow.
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

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character <= 0x9F); }

std::string DisplayName(std::string_view bytes)
{
    std::string out;
    for (const char byte : bytes) {
        const char32_t character = Windows1252Character(static_cast<unsigned char>(byte));
        if (IsControl(character)) {
            // An escape takes four characters and the terminating null, so it fits.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
            out += escaped;
        } else {
            out += Utf8Of(character);
        }
    }
    return out;
}
