// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Province names compared after folding, so "noord-brabant", "Noord Brabant" and "NOORDBRABANT" agree.
#include "tools/place_tool/provinces.h"

#include "tools/place_tool/name_folding.h"

namespace {

// Turns provinces into names and user text into provinces through one table, whose entries must
// stand in the order of the Province enum, because an index into it is cast to and from that type.
constexpr std::array<std::string_view, kProvinceCount> kNames = {
    "Drenthe", "Flevoland", "Friesland", "Gelderland", "Groningen", "Limburg",
    "Noord-Brabant", "Noord-Holland", "Overijssel", "Utrecht", "Zeeland", "Zuid-Holland",
};

} // namespace

std::string_view ProvinceName(Province province) { return kNames[static_cast<int>(province)]; }

std::optional<Province> ProvinceNamed(std::string_view text)
{
    const std::string folded = FoldedName(text);
    // The Frisian name is not in the table, so it is matched apart.
    if (folded == "fryslan")
        return Province::Friesland;
    for (int k = 0; k < kProvinceCount; ++k)
        if (folded == FoldedName(kNames[k]))
            return static_cast<Province>(k);
    return std::nullopt;
}

std::string ProvinceNames()
{
    std::string names;
    // Only the last name is joined by " en ", so the list ends "Zeeland en Zuid-Holland".
    for (int k = 0; k < kProvinceCount; ++k)
        names += std::string(k == 0 ? "" : k == kProvinceCount - 1 ? " en " : ", ") + std::string(kNames[k]);
    return names + " (Fryslân mag ook)";
}
