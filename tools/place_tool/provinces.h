// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve provinces of the Netherlands, by the names the gazetteer and the user give them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class Province {
    Drenthe, Flevoland, Friesland, Gelderland, Groningen, Limburg,
    NoordBrabant, NoordHolland, Overijssel, Utrecht, Zeeland, ZuidHolland,
};
inline constexpr int kProvinceCount = 12;

// The province's name as the gazetteer writes it ("Friesland", "Noord-Brabant").
std::string_view ProvinceName(Province province);

// The province a user names, in UTF-8: any case, with or without the hyphen, Fryslân and
// Friesland both; empty when it names none.
std::optional<Province> ProvinceNamed(std::string_view text);

// The twelve names, for a message that says which ones there are.
std::string ProvinceNames();
