// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Text and CSV views of the table, with names converted from Windows-1252 to UTF-8.
#include "tools/place_tool/place_listing.h"

#include "place_store/place_rules.h"
#include "tools/place_tool/code_page.h"
#include "tools/place_tool/counted.h"
#include "tools/place_tool/csv_text.h"

#include <cstdio>

namespace {

// Wide enough for 15 characters; a name with \xNN escapes pushes the rest of its line along.
constexpr std::size_t kNameColumn = 16;

// Pads UTF-8 text with spaces to `width` characters.
std::string Padded(const std::string& text, std::size_t width)
{
    // Counts the bytes that begin a character; UTF-8 continuation bytes have 10 as their top two
    // bits. "CAFÉ" is 5 bytes but 4 characters, so it gets 12 spaces to reach 16.
    std::size_t characters = 0;
    for (const char byte : text)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters < width ? text + std::string(width - characters, ' ') : text;
}

// Counts bytes, which is enough for the numbers it is given. Text that is too long is not cut off.
std::string Right(const std::string& text, std::size_t width)
{
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

} // namespace

bool IsListed(const PlaceTable& table, int place)
{
    return place <= table.PlaceCount || PlaceNameOf(table, place).bytes[0] != 0 || MarkerLeftOf(table, place) != 0 ||
           MarkerTopOf(table, place) != 0;
}

std::string ListText(const PlaceTable& table)
{
    // The widths match the rows below: 3 for the number and 2 spaces, then 6 for links and 7 for
    // boven.
    std::string text = " nr  " + Padded("naam", kNameColumn) + " links  boven\n";
    int outOfPlay = 0;
    for (int place = 1; place <= kMaxPlaces; ++place) {
        if (!IsListed(table, place))
            continue;
        const bool inPlay = place <= table.PlaceCount;
        outOfPlay += !inPlay;
        text += Right(std::to_string(place), 3) + "  " + Padded(DisplayName(PlaceNameText(table, place)), kNameColumn) +
                Right(std::to_string(MarkerLeftOf(table, place)), 6) +
                Right(std::to_string(MarkerTopOf(table, place)), 7) + "  " + (inPlay ? "in spel" : "buiten spel") +
                "\n";
    }
    text += Counted(table.PlaceCount, "plaats", "plaatsen") + " in spel (PlaceCount), " + std::to_string(outOfPlay) +
            " buiten spel\n";
    return text;
}

std::string ExportCsv(const PlaceTable& table)
{
    std::string csv = CsvLine({"nummer", "naam", "links", "boven", "in_spel"});
    for (int place = 1; place <= kMaxPlaces; ++place) {
        const bool inPlay = place <= table.PlaceCount;
        const std::string name = PlaceNameText(table, place);
        // A place out of play without a visible name is left out even when it has a marker,
        // because ImportCsv would refuse that row for its empty name.
        if (!inPlay && !HasVisibleCharacter(name))
            continue;
        // The order must follow the header line above. The name is converted but not escaped as in
        // ListText, so that an import can read it back.
        csv += CsvLine({std::to_string(place), Utf8FromWindows1252(name), std::to_string(MarkerLeftOf(table, place)),
                        std::to_string(MarkerTopOf(table, place)), inPlay ? "ja" : "nee"});
    }
    return csv;
}
