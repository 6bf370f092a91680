// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The findings of `vendrimo-plaatsen check`: what in a place file keeps the game or its editor
// from working as meant, one Dutch sentence each.
#pragma once

#include "place_store/place_table.h"

#include <string>
#include <string_view>
#include <vector>

// What the raw file holds that the game's Load quietly mends or cannot read: a size other than
// 4804 bytes, a PlaceCount outside 0..200, length bytes above 15.
std::vector<std::string> CheckFileBytes(std::string_view bytes);

// What the table holds that spoils a game or the editor: names no key can make, duplicate
// names, blank rows among the places in play, markers off the map or on top of each other, and
// a PlaceCount other than the editor's count over the names.
std::vector<std::string> CheckTable(const PlaceTable& table);
