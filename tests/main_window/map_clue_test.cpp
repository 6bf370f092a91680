// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The map's clue in words, for markers where the gazetteer puts well-known places.
#include "main_window/map_clue.h"

#include <gtest/gtest.h>

namespace {

struct Clue {
    const char* word;
    std::int32_t left;
    std::int32_t top;
    const char* said;
};

} // namespace

TEST(MapClue, SaysThePartOfTheCountryAndTheProvinceButNoWordOfTheName)
{
    const Clue clues[] = {
        {"MIDDELBURG", 452, 506, "in het zuidwesten, in Zeeland"},
        {"DEN HAAG", 560, 368, "in het westen, in Zuid-Holland"},
        {"AMSTERDAM", 650, 297, "in het westen, in Noord-Holland"},
        {"EDE", 766, 380, "in het midden, in Gelderland"},
        {"ASSEN", 899, 145, "in het noordoosten, in Drenthe"},
        {"LEEUWARDEN", 787, 96, "in het noorden, in Friesland"},
        {"ENSCHEDE", 952, 333, "in het oosten, in Overijssel"},
        {"MAASTRICHT", 772, 668, "in het zuiden, in Limburg"},
        {"VENLO", 844, 540, "in het zuidoosten, in Limburg"},
        // The village of Zeeland lies in Noord-Brabant; its name is never said.
        {"ZEELAND", 769, 462, "in het zuiden, in Noord-Brabant"},
        // A province that bears the place's name is left out, and so is a part of the country.
        {"GRONINGEN", 898, 90, "in het noordoosten"},
        {"UTRECHT", 684, 366, "in het midden"},
        {"HET NOORDEN", 787, 96, "in Friesland"},
        {"NOORDEN FRIESLAND", 787, 96, ""},
        // Off the country: at the window's corner, and in the North Sea west of Den Haag.
        {"EDE", 0, 0, ""},
        {"EDE", 480, 368, ""},
    };
    for (const Clue& clue : clues)
        EXPECT_EQ(MapClue(clue.left, clue.top, clue.word).toStdString(), clue.said) << clue.word << " at " << clue.left << ", " << clue.top;
}
