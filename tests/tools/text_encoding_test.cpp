// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The files teachers have: import reads each encoding Notepad and Excel write, says which, and
// refuses bytes that are none of them without writing anything.
#include "tools/place_tool/text_encoding.h"

#include "tests/tools/list_fixture.h"

#include <gtest/gtest.h>

namespace {

// `text` (ASCII and Latin-1 only) as UTF-16 in the given byte order, with its byte-order mark.
std::string Utf16(const std::u16string& text, bool bigEndian)
{
    // The mark is U+FEFF in the chosen order, so its first two bytes tell a reader which order
    // follows.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        // Shifting and masking take the halves by value, whatever the machine's own byte order:
        // U+00E2 gives 00 and E2, written E2 00 in little-endian. Units are not checked or paired,
        // so a lone surrogate passes through as the refusal cases need.
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

} // namespace

TEST(TextEncoding, EachEncodingIsReadAndNamed)
{
    // In the third row E2 is followed by "l", which cannot continue a UTF-8 sequence, so the whole
    // text is read as Windows-1252, where 80 is the euro sign. Marks are dropped from the result,
    // line ends stay as they were, and empty input counts as UTF-8.
    const struct {
        std::string bytes;
        std::string utf8;
        std::string encoding;
    } cases[] = {
        {"Damw\xC3\xA2ld\r\n", "Damw\xC3\xA2ld\r\n", "UTF-8"},
        {"\xEF\xBB\xBFnaam;provincie\n", "naam;provincie\n", "UTF-8 met byte-order mark"},
        {"Damw\xE2ld;Frysl\xE2n\r\n\x80", "Damw\xC3\xA2ld;Frysl\xC3\xA2n\r\n\xE2\x82\xAC",
         "Windows-1252, want het is geen geldige UTF-8"},
        {Utf16(u"Damw\u00E2ld\r\n", false), "Damw\xC3\xA2ld\r\n", "UTF-16 little-endian"},
        {Utf16(u"Snits\n", true), "Snits\n", "UTF-16 big-endian"},
        {Utf16(u"\xD83D\xDE00", false), "\xF0\x9F\x98\x80", "UTF-16 little-endian"}, // a surrogate pair
        {"", "", "UTF-8"},
    };
    for (const auto& c : cases) {
        const DecodedText text = DecodeText(c.bytes);
        EXPECT_EQ(text.failure, "") << c.encoding;
        EXPECT_EQ(text.utf8, c.utf8) << c.encoding;
        EXPECT_EQ(text.encoding, c.encoding);
    }
}

TEST(TextEncoding, BytesOfNoneOfTheEncodingsAreRefusedAndNothingIsWritten)
{
    // Starts with the quote that closes the file's path, since the expected message is glued
    // together around it.
    const std::string prefix = "\" is geen tekst in UTF-8, UTF-16 of Windows-1252: ";
    // Bytes are counted from 1 and include the mark: "Assen", a line end and "Emmen" take 11, so
    // 81 is byte 12; a two-byte mark and five units take 12, so the lone surrogate starts at byte
    // 13. A literal is split where a following "A" would be read as one more hex digit, and the
    // text with nulls gives its length because it would otherwise end at the first one. In the
    // last row the mark has already settled on UTF-8, so there is no falling back to Windows-1252.
    const struct {
        std::string bytes;
        std::string why;
    } cases[] = {
        {"Assen\nEmmen" "\x81\n", "het is geen geldige UTF-8, en byte 12 (0x81) bestaat niet in Windows-1252"},
        {"Z\xE9" "lande" "\x9D", "het is geen geldige UTF-8, en byte 8 (0x9D) bestaat niet in Windows-1252"},
        {Utf16(u"Assen", false) + "x", "het begint als UTF-16 little-endian, maar heeft een oneven aantal bytes"},
        {Utf16(u"Assen\xD800", false),
         "het begint als UTF-16 little-endian, maar is geen geldige UTF-16 (een los surrogaatteken bij byte 13)"},
        {Utf16(u"\xDC00" u"Assen", true),
         "het begint als UTF-16 big-endian, maar is geen geldige UTF-16 (een los surrogaatteken bij byte 3)"},
        {std::string("A\0s\0", 4), "byte 2 is een nul (UTF-16 zonder byte-order mark?)"},
        {"\xEF\xBB\xBF" "Assen" "\xE9", "het begint als UTF-8, maar is geen geldige UTF-8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeText(c.bytes).failure, c.why);
        // A new folder for each case, so that nothing left by one refusal can hide what the next
        // one does.
        TempFolder folder;
        const ToolRun run = ImportText(folder, c.bytes);
        EXPECT_EQ(run.status, 2) << c.why;
        EXPECT_EQ(run.errors, "vendrimo-plaatsen: \"" + folder.Path("lijst.txt") + prefix + c.why +
                                  "; er is niets geschreven\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folder.Read("plaatsen.dat"), kOldList);
        // The exact set of names also catches a temporary file left behind.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"lijst.txt", "plaatsen.dat"}));
    }
}

TEST(TextEncoding, ImportTakesTheFilesOfATeachersComputer)
{
    TempFolder folder;
    const std::string path = folder.Path("lijst.txt");
    // The imports share one folder, and each must replace the list the one before it left: after
    // the second only DAMWALD remains, without SNEEK.
    auto import = [&folder](const std::string& bytes) { return ImportText(folder, bytes); };
    // Older Notepad's names, and Excel's "CSV (gescheiden door lijstscheidingsteken)" with a
    // province and with coordinates: Windows-1252, semicolons, CRLF.
    const ToolRun names = import("Damw\xE2ld\r\nSneek\r\n");
    ASSERT_EQ(names.status, 0) << names.errors;
    // rfind from position 0 can match only at the start, so this checks the first line and leaves
    // the rest of the output free.
    EXPECT_EQ(names.out.rfind("\"" + path + "\" gelezen als Windows-1252, want het is geen geldige UTF-8\n", 0), 0u);
    // The file gives no positions, so the tool has to supply these markers itself; the name is
    // stored without its circumflex.
    EXPECT_EQ(PlacesInPlay(folder.Read("plaatsen.dat")),
              (std::vector<Listed>{{"DAMWALD", 814, 74}, {"SNEEK", 765, 137}}));
    const ToolRun province = import("naam;provincie\r\nDamw\xE2ld;Frysl\xE2n\r\n");
    ASSERT_EQ(province.status, 0) << province.errors;
    EXPECT_EQ(PlacesInPlay(folder.Read("plaatsen.dat")), (std::vector<Listed>{{"DAMWALD", 814, 74}}));
    const ToolRun coordinates = import("naam;links;boven\r\nDamw\xE2ld;814;74\r\n");
    ASSERT_EQ(coordinates.status, 0) << coordinates.errors;
    // With coordinates in the file the accent is kept: small E2 becomes capital C2, one byte in
    // the stored name.
    EXPECT_EQ(PlacesInPlay(folder.Read("plaatsen.dat")), (std::vector<Listed>{{"DAMW\xC2LD", 814, 74}}));
    // Notepad's "Unicode": UTF-16 little-endian with its mark and CRLF, 21 names.
    const std::u16string towns[] = {u"Amsterdam", u"Rotterdam", u"Den Haag",  u"Utrecht",   u"Eindhoven", u"Groningen",
                                    u"Tilburg",   u"Almere",    u"Breda",     u"Nijmegen",  u"Apeldoorn", u"Haarlem",
                                    u"Arnhem",    u"Enschede",  u"Amersfoort", u"Zaandam",  u"Den Bosch", u"Zwolle",
                                    u"Leiden",    u"Maastricht", u"Assen"};
    std::u16string lines;
    for (const std::u16string& town : towns)
        lines += town + u"\r\n";
    const ToolRun unicode = import(Utf16(lines, false));
    ASSERT_EQ(unicode.status, 0) << unicode.errors;
    EXPECT_EQ(unicode.out.rfind("\"" + path + "\" gelezen als UTF-16 little-endian\n", 0), 0u);
    // The last name ends in CRLF too, and that must not add a 22nd, empty place.
    EXPECT_EQ(PlacesInPlay(folder.Read("plaatsen.dat")).size(), 21u);
    EXPECT_EQ(unicode.errors, "");
}
