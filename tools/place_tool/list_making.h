// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// `make`: a place list of the biggest playable places of some provinces, from the gazetteer alone.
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
};

struct MadeList {
    PlaceTable table;  // places 1..written, sorted as the editor's "KLAAR" sorts them
    int written = 0;
    std::vector<std::string> passedOver; // the places passed over, each with why, in Dutch
    int available = 0;  // the playable places the request covers
    std::string failure; // why the request cannot be met, in Dutch; empty when the table is made
};

MadeList MakeList(const ListRequest& request);
