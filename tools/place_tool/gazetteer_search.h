// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// `search`: the gazetteer's places as a table, each with whether the current list holds it.
#pragma once

#include "place_store/place_table.h"
#include "tools/place_tool/gazetteer.h"

#include <string>
#include <string_view>
#include <vector>

// One line per place under a header: game name, GeoNames name, province, inhabitants, id,
// MarkerLeft, MarkerTop, and "ja" when a place in play of `list` has its game name and marker,
// "naam" when one has only its name; then where a place that shares its name lies, the other
// names holding `text` when its own names do not ("ook Ljouwert"), why make takes it after the
// towns, and why it is not playable. `list` may be null (no list).
std::string SearchText(const std::vector<const GazetteerPlace*>& places, const PlaceTable* list,
                       std::string_view text = {});
