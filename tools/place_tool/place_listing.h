// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The table as `vendrimo-plaatsen list` shows it, and as `export` writes it in CSV.
#pragma once

#include "place_store/place_table.h"

#include <string>

// True for the places a listing shows: every place in play, and beyond them every place that
// holds a name or a position.
bool IsListed(const PlaceTable& table, int place);

// One line per listed place: number, name (UTF-8), MarkerLeft, MarkerTop, "in spel" or
// "buiten spel"; a header line above and a count below.
std::string ListText(const PlaceTable& table);

// UTF-8 CSV with the header nummer,naam,links,boven,in_spel: the places in play ("ja"), then the
// places beyond them that have a name ("nee"), so that an import can put everything back.
std::string ExportCsv(const PlaceTable& table);
