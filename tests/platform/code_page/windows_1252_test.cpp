// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The code page's one table, typed in here from the Windows-1252 chart: bytes 0x80 to 0x9F (five
// of them unassigned), the Latin-1 bytes around them, and the capitals the name field writes.
#include "platform/code_page/windows_1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, TheThirtyTwoHighBytesHaveTheirCharacters)
{
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned: they stand for the control of their number.
    const char32_t row[32] = {
        U'€', 0x81, U'‚', U'ƒ', U'„', U'…', U'†', U'‡', U'ˆ', U'‰', U'Š', U'‹', U'Œ', 0x8D, U'Ž', 0x8F,
        0x90, U'‘', U'’', U'“', U'”', U'•', U'–', U'—', U'˜', U'™', U'š', U'›', U'œ', 0x9D, U'ž', U'Ÿ',
    };
    for (int k = 0; k < 32; ++k) {
        const auto byte = static_cast<unsigned char>(0x80 + k);
        EXPECT_EQ(Windows1252Character(byte), row[k]) << "byte " << 0x80 + k;
        EXPECT_EQ(Windows1252Byte(row[k]), byte) << "byte " << 0x80 + k;
    }
    EXPECT_EQ(Windows1252Character(0x7F), U'\x7F');
    EXPECT_EQ(Windows1252Character(0xA0), U'\u00A0');
    EXPECT_EQ(Windows1252Character(0xE9), U'é');
    EXPECT_EQ(Windows1252Character(0xFF), U'ÿ');
    EXPECT_EQ(Windows1252Byte(U'\u0080'), std::nullopt) << "a control whose byte holds the euro";
    EXPECT_EQ(Windows1252Byte(U'ł'), std::nullopt);
    EXPECT_EQ(Windows1252Byte(U'Ĳ'), std::nullopt);
}

TEST(Windows1252, CapitalsOnlyWhereTheCodePageHasThem)
{
    const std::pair<char32_t, char32_t> cases[] = {
        {U'a', U'A'}, {U'z', U'Z'}, {U'A', U'A'}, {U'à', U'À'}, {U'é', U'É'}, {U'þ', U'Þ'},
        {U'ÿ', U'Ÿ'}, {U'š', U'Š'}, {U'œ', U'Œ'}, {U'ž', U'Ž'}, {U'ı', U'I'}, {U'ſ', U'S'},
        {U'÷', U'÷'}, {U'ß', U'ß'}, {U'µ', U'µ'}, {U'ƒ', U'ƒ'}, {U'ł', U'ł'}, {U'1', U'1'}, {U' ', U' '},
    };
    for (const auto& [small, capital] : cases)
        EXPECT_EQ(CapitalInWindows1252(small), capital) << "U+" << std::hex << unsigned(small);
}
