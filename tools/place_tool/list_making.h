// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// `make`: a place list of the biggest playable towns of some provinces, from the gazetteer alone.
#pragma once

#include "place_store/place_table.h"
#include "tools/place_tool/provinces.h"

#include <optional>
#include <string>
#include <vector>

struct ListRequest {
    std::vector<Province> provinces; // none: the whole country
    std::optional<int> count;        // none: as many as fit, at most 200
    std::int32_t minimum = 0;        // fewest inhabitants
    std::vector<std::string> extra;  // places taken first whatever their size or province, as written (--ook)
};

struct MadeList {
    PlaceTable table;  // places 1..written, sorted as the editor's "KLAAR" sorts them
    int written = 0;
    std::vector<std::string> passedOver; // the places passed over, each with why, in Dutch
    int available = 0;  // the playable places the request covers
    std::string failure; // why the request cannot be met, in Dutch; empty when the table is made
};

// The places of `request.extra` first, in their order, then the towns and villages, biggest first,
// and only then the places the gazetteer takes for a municipality, district or locality
// (GazetteerPlace::notTown); a place whose marker would cover one taken, or whose game name is
// taken, is passed over. A place of `extra` that names no playable place, or several, or
// would cover another of them, makes the request fail.
MadeList MakeList(const ListRequest& request);
