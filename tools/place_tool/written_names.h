// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Place names as teachers write them: "Hengelo (Overijssel)", "Hengelo, Gelderland", "Hengelo;Gelderland".
#pragma once

#include "tools/place_tool/gazetteer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WrittenName {
    std::string name;  // UTF-8, trimmed
    std::string where; // what was written after it: a province, or where a place lies; empty when nothing
};

// The name and what follows it in parentheses, after a comma or after a semicolon. Text that
// the gazetteer knows as a whole stays one name.
WrittenName ReadWrittenName(std::string_view text);

// The places called `written.name` (PlacesNamed) in `province` if given, and, when it says
// where, that lie there: in that province, or where the gazetteer says the place lies, with or
// without its "in" or "bij" ("Nes (Ameland)", "Hengelo (bij Enschede)").
std::vector<const GazetteerPlace*> PlacesWritten(const WrittenName& written, std::optional<Province> province = {});

// How to write `name` so that it names `place` alone among `candidates`: with the province where
// that is enough ("Valkenburg (Limburg)"), else with where it lies ("Nes (Ameland)").
std::string WrittenExample(std::string_view name, const GazetteerPlace& place,
                           const std::vector<const GazetteerPlace*>& candidates);
