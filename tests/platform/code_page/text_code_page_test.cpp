// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 conversion: all 256 bytes, the characters the page lacks, and its capitals.
#include "platform/code_page/text_code_page.h"

#include <gtest/gtest.h>

TEST(TextCodePage, EveryByteComesBackAsItWent)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes.push_back(static_cast<char>(byte));
    const QString text = FromWindows1252(bytes);
    ASSERT_EQ(text.size(), 256);
    for (const QChar c : text)
        EXPECT_TRUE(InWindows1252(c)) << int(c.unicode());
    EXPECT_EQ(ToWindows1252(text), bytes);
}

TEST(TextCodePage, HighBytesFollowTheWindowsTable)
{
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {
        {0x41, u'A'},    {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090},  {0x96, 0x2013}, {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xE9, 0x00E9},  {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(FromWindows1252(byte), QString(QChar(c.character))) << int(c.byte);
        EXPECT_EQ(ToWindows1252(QString(QChar(c.character))), byte) << int(c.byte);
    }
}

TEST(TextCodePage, ACharacterThePageLacksBecomesOneQuestionMark)
{
    // ł, a C1 control that has a printable Windows character (0x80 is the euro), and a character
    // beyond 16 bits (two surrogates, one character).
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("A\u0142B")), "A?B");
    EXPECT_EQ(ToWindows1252(QString(QChar(0x0080))), "?");
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("x\U0001F600y")), "x?y");
    EXPECT_FALSE(InWindows1252(QChar(0x0142)));
    EXPECT_FALSE(InWindows1252(QChar(0x0080)));
}

TEST(TextCodePage, CapitalsOnlyWhereThePageHasThem)
{
    const std::pair<char16_t, char16_t> cases[] = {
        {u'e', u'E'},       {u'E', u'E'},       {0x00E9, 0x00C9}, // é -> É
        {0x00FF, 0x0178},                                          // ÿ -> Ÿ (0x9F)
        {0x0161, 0x0160},   {0x0153, 0x0152},   {0x017E, 0x017D}, // š œ ž
        {0x00DF, 0x00DF},                                          // ß: its capital is "SS"
        {0x00B5, 0x00B5},                                          // µ: its capital is Greek
        {0x0131, u'I'},                                            // dotless ı: the plain I
        {u'1', u'1'},       {u' ', u' '},
    };
    for (const auto& [lower, upper] : cases)
        EXPECT_EQ(UpperInWindows1252(QChar(lower)).unicode(), upper) << int(lower);
}
