// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Building a complete place table from a CSV list, refusing every row that the table cannot hold.
#pragma once

#include "place_store/place_table.h"

#include <string>
#include <string_view>
#include <vector>

struct PlaceImport {
    PlaceTable table;                  // complete and sorted; only meaningful without refusals
    std::vector<std::string> refusals; // one Dutch line per problem, with its line number
    std::vector<std::string> capitals; // one Dutch line per name written in capitals
    std::vector<std::string> found;    // one Dutch line per row whose place came from the gazetteer
    int inPlay = 0;
    int outOfPlay = 0;
};

// Reads UTF-8 CSV (a leading byte-order mark and ';' as delimiter are accepted) with the column
// naam and, optionally, links and boven, provincie, geonames_id, nummer and in_spel ("ja" or
// "nee", default "ja"); or, when the first line names no known column, plain names, one a line.
// A row with links and boven keeps them; a row without takes its place from the gazetteer by
// its name (or game name), settled by provincie and geonames_id where the name is not enough,
// and stores the place's game name and marker.
// Names are written in capitals as the editor's name field writes them (the Windows-1252
// capital where one exists) before they are checked, so "Assen" and "ASSEN" are the same name.
// The places in play become places 1..n, sorted by name as the editor's "KLAAR" sorts them, and
// PlaceCount = n; their numbers in the CSV play no part. A place out of play keeps its number,
// which must lie above n, and may have no position (0, 0). Everything else in the table is zero.
PlaceImport ImportCsv(std::string_view csv);
