// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The text files a teacher has: UTF-8 with or without a byte-order mark, UTF-16 by its mark, or Windows-1252.
#pragma once

#include <string>
#include <string_view>

struct DecodedText {
    std::string utf8;     // the text in UTF-8, without a byte-order mark
    std::string encoding; // what it was read as, in Dutch: "UTF-8", "UTF-16 little-endian", "Windows-1252", …
    std::string failure;  // empty when read; else why the bytes are none of these, in Dutch
};

// The file's text: UTF-16 (little- or big-endian) when it starts with that byte-order mark, UTF-8
// when it starts with UTF-8's or is valid UTF-8 throughout, and otherwise Windows-1252. Refused:
// UTF-16 with an odd number of bytes or half a surrogate pair, UTF-8 after its mark that is not
// valid, a byte Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D), and a zero byte
// outside UTF-16, which no text file of these holds (UTF-16 without its mark has them).
DecodedText DecodeText(std::string_view bytes);
