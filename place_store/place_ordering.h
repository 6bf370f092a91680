// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the places in play by name, each place's marker coordinates moving with its name.
#pragma once

#include "place_store/place_table.h"

#include <cstdint>

// Sorts places lo..hi (1-based, inclusive) by the byte order of their names; not stable.
void SortPlaces(NameSlot (&names)[kMaxPlaces], std::int32_t (&left)[kMaxPlaces], std::int32_t (&top)[kMaxPlaces],
                std::int32_t lo, std::int32_t hi);

// True when name `a` sorts before `b`: unsigned bytes, a prefix before the longer name.
bool NameLess(const std::string& a, const std::string& b);
