// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where on the map a marker lies, in a few plain Dutch words, for a player who does not see the
// map: the part of the country and the province ("in het zuidwesten, in Zeeland").
#pragma once

#include <QString>
#include <cstdint>
#include <string>

// The words for a marker with its top-left corner at (left, top), from its position alone: the
// part of the country by where it lies between the country's outermost places, the province as
// most of the gazetteer's five nearest places have it. A part that shares a word with `word`
// (the name being guessed, Windows-1252) is left out, so the clue never says a word of it;
// none when the marker lies farther from every place than a town's reach (off the country).
QString MapClue(std::int32_t left, std::int32_t top, const std::string& word);
