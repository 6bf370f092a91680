// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The name a topography map gives a place of the list, from the gazetteer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The name on a map of the Netherlands of the gazetteer's place that has this name (UTF-8, as
// its game name or its own, compared as a search compares them) and its marker at or near the
// list's: 's-Hertogenbosch for DEN BOSCH. Empty when the gazetteer knows no such place.
std::string TopographyName(std::string_view name, std::int32_t markerLeft, std::int32_t markerTop);
