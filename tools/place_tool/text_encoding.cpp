// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding by the byte-order mark first, then by whether the bytes are valid UTF-8.
#include "tools/place_tool/text_encoding.h"

#include "platform/code_page/windows_1252.h"
#include "tools/place_tool/code_page.h"

#include <cstdio>

namespace {

std::string Hex(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
    return text;
}

// Leaves the text and the encoding empty, so a refused file never hands back half-decoded text.
DecodedText Failed(std::string why) { return {"", "", std::move(why)}; }

// UTF-16 after its mark, in the byte order `bigEndian` says.
DecodedText FromUtf16(std::string_view bytes, bool bigEndian, std::string encoding)
{
    // The loop below reads two bytes at a time, so an even size keeps its last read inside the
    // text.
    if (bytes.size() % 2 != 0)
        return Failed("het begint als " + encoding + ", maar heeft een oneven aantal bytes");
    DecodedText text;
    text.encoding = std::move(encoding);
    auto unit = [&](std::size_t k) {
        const auto first = static_cast<unsigned char>(bytes[k]);
        const auto second = static_cast<unsigned char>(bytes[k + 1]);
        // The bytes AC 20 read little-endian give 0x20 << 8 | 0xAC = 0x20AC, the euro sign.
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    for (std::size_t k = 0; k < bytes.size(); k += 2) {
        char32_t character = unit(k);
        // A high surrogate needs a low one after it; the size test comes first so that a high
        // surrogate at the very end is refused below instead of read past.
        if (character >= 0xD800 && character <= 0xDBFF && k + 3 < bytes.size() && unit(k + 2) >= 0xDC00 &&
            unit(k + 2) <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step skips the
            // low half, which would otherwise be refused as a stray on the next round.
            character = 0x10000 + ((character - 0xD800) << 10) + (unit(k + 2) - 0xDC00);
            k += 2;
        } else if (character >= 0xD800 && character <= 0xDFFF) {
            // The mark is already cut off, so its two bytes are added back, and one more to count
            // from 1: a stray in the first unit is reported at byte 3.
            return Failed("het begint als " + text.encoding + ", maar is geen geldige UTF-16 (een los " +
                          "surrogaatteken bij byte " + std::to_string(k + 3) + ")");
        }
        text.utf8 += Utf8Of(character);
    }
    return text;
}

} // namespace

DecodedText DecodeText(std::string_view bytes)
{
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return FromUtf16(bytes.substr(2), false, "UTF-16 little-endian");
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return FromUtf16(bytes.substr(2), true, "UTF-16 big-endian");
    // This comes after the UTF-16 marks, because Latin letters in UTF-16 are full of zero bytes,
    // and before the UTF-8 test, because a zero byte is valid UTF-8 and would pass it.
    const auto zero = bytes.find('\0');
    if (zero != std::string_view::npos)
        return Failed("byte " + std::to_string(zero + 1) + " is een nul (UTF-16 zonder byte-order mark?)");
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        // With the mark present there is no falling back to Windows-1252: one bad sequence refuses
        // the file.
        if (!DecodeUtf8(bytes.substr(3)))
            return Failed("het begint als UTF-8, maar is geen geldige UTF-8");
        return {std::string(bytes.substr(3)), "UTF-8 met byte-order mark", ""};
    }
    // Tried before Windows-1252, in which the two UTF-8 bytes of é (C3 A9) would also read without
    // error, as Ã©.
    if (DecodeUtf8(bytes))
        return {std::string(bytes), "UTF-8", ""};
    DecodedText text;
    text.encoding = "Windows-1252, want het is geen geldige UTF-8";
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const auto byte = static_cast<unsigned char>(bytes[k]);
        const char32_t character = Windows1252Character(byte);
        // From 0x80 to 0x9F a character equal to its own byte counts as unassigned; from 0xA0 up
        // that equality is normal, as with 0xE9 for é.
        if (byte >= 0x80 && character == byte && byte < 0xA0)
            return Failed("het is geen geldige UTF-8, en byte " + std::to_string(k + 1) + " (" + Hex(byte) +
                          ") bestaat niet in Windows-1252");
        text.utf8 += Utf8Of(character);
    }
    return text;
}
