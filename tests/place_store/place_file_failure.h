// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the place file's failure tests share: a small table, its bytes, and the error an
// operation raised.
#pragma once

#include "place_store/place_file.h"

#include <cstring>
#include <string>
#include <vector>

inline PlaceTable TableWith(const char* name, std::int32_t count)
{
    PlaceTable table;
    std::memset(&table, 0, sizeof table);
    StoreName(PlaceNameOf(table, 1), name);
    MarkerLeftOf(table, 1) = 600;
    table.PlaceCount = count;
    return table;
}

inline std::vector<unsigned char> Bytes(const PlaceTable& table)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&table);
    return {p, p + sizeof table};
}

// Runs `operation` and returns "code text" of the error it raised, or "none".
template <typename Operation>
std::string ErrorOf(Operation operation)
{
    try {
        operation();
    } catch (const InOutError& error) {
        return std::to_string(error.Code()) + " " + error.Text();
    }
    return "none";
}
