// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 <-> UTF-8: every byte survives the round trip, and bad UTF-8 is recognised.
#include "tools/place_tool/code_page.h"

#include <gtest/gtest.h>

namespace {

// "ÉDE" in Windows-1252: a name with an accented capital.
const std::string kEde = "\xC9\x44\x45";

} // namespace

TEST(CodePage, EveryByteComesBackFromItsUtf8)
{
    for (int value = 0; value < 256; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const auto characters = DecodeUtf8(Utf8FromWindows1252(byte));
        ASSERT_TRUE(characters.has_value()) << value;
        ASSERT_EQ(characters->size(), 1u) << value;
        const auto back = Windows1252Byte((*characters)[0]);
        ASSERT_TRUE(back.has_value()) << value;
        EXPECT_EQ(*back, value);
    }
}

TEST(CodePage, HighBytesAreTheCodePagesOwnCharacters)
{
    EXPECT_EQ(Utf8FromWindows1252(kEde), "ÉDE");
    EXPECT_EQ(Utf8FromWindows1252("\x80\x8A\x9F\xFF"), "€ŠŸÿ");
    EXPECT_EQ(Windows1252Byte(U'Ĳ'), std::nullopt); // the Dutch ij ligature is not in the code page
    EXPECT_EQ(Windows1252Byte(U'ő'), std::nullopt);
    EXPECT_EQ(Windows1252Byte(U'\u2018'), 0x91);
}

TEST(CodePage, MalformedUtf8IsRefused)
{
    for (const std::string bad :
         {"\xC3", "\x80", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "A\xC3(", "\xFF"})
        EXPECT_FALSE(DecodeUtf8(bad).has_value()) << testing::PrintToString(bad);
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), std::u32string(1, U'\U0001F600'));
}

TEST(CodePage, DisplayNameEscapesControlBytesOnly)
{
    EXPECT_EQ(DisplayName("DEN\tHAAG\x81\xE9"), "DEN\\x09HAAG\\x81é");
}
