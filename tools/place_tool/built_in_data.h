// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Files the build puts into the tool: the gazetteer and the editor's unmarked map.
#pragma once

#include <string_view>

// tools/gazetteer/data/gazetteer.csv, as committed.
std::string_view GazetteerCsvFile();

// assets/kaartnedzonderplaatsen.bmp, the map without marks that tools/map/make_map.py draws.
std::string_view UnmarkedMapFile();
