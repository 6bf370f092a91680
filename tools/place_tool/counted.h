// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A count with its noun, in the singular for one, as the tool's messages give counts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// "1 plaats", "0 plaatsen", "2 plaatsen".
inline std::string Counted(std::int64_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}
