// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's checks of the places in play, and its repeatable shuffle of them.
#include "tools/place_tool/worksheet_places.h"

#include "place_store/place_rules.h"
#include "tools/place_tool/code_page.h"
#include "tools/place_tool/topography_names.h"

#include <numeric>
#include <random>

namespace {

// Quotes the name so that a message stays readable when the name has spaces. Callers test for a
// blank name first, as the quotes would then hold nothing to see.
std::string Named(const PlaceTable& table, int place)
{
    return "plaats " + std::to_string(place) + " \"" + DisplayName(PlaceNameText(table, place)) + "\"";
}

// A number below `bound`, the same for the same engine state everywhere: the standard's
// distributions may differ between libraries, the engine's output may not.
std::uint32_t Below(std::mt19937& engine, std::uint32_t bound)
{
    // Unsigned negation gives 2^32 - bound, which has the same remainder as 2^32 without needing
    // 64 bits. A bound of 0 would divide by zero; the shuffle passes 2 or more.
    const std::uint32_t unbiased = static_cast<std::uint32_t>(-bound) % bound; // 2^32 mod bound
    for (;;) {
        const std::uint32_t draw = static_cast<std::uint32_t>(engine());
        // Draws under the remainder are thrown away so that each result is equally likely. With
        // bound 6 the remainder is 4: draws 0 to 3 are redrawn, and the 4294967292 left divide
        // evenly by 6.
        if (draw >= unbiased)
            return draw % bound;
    }
}

} // namespace

std::vector<std::string> WorksheetProblems(const PlaceTable& table)
{
    if (table.PlaceCount == 0)
        return {"geen plaatsen in spel (PlaceCount is 0)"};
    std::vector<std::string> problems;
    for (int place = 1; place <= table.PlaceCount; ++place) {
        const std::int32_t left = MarkerLeftOf(table, place);
        const std::int32_t top = MarkerTopOf(table, place);
        // The order of these tests matters: each place reports at most one problem, and a left of
        // 0 gets its own message before the map test can call it off the map.
        if (!HasVisibleCharacter(PlaceNameText(table, place)))
            problems.push_back("plaats " + std::to_string(place) + " heeft geen naam");
        else if (left == 0)
            problems.push_back(Named(table, place) + " heeft geen positie (MarkerLeft 0)");
        else if (!MarkerOnMap(left, top))
            problems.push_back("de markering van " + Named(table, place) + " ligt buiten de kaart (links " +
                               std::to_string(left) + ", boven " + std::to_string(top) + ")");
    }
    return problems;
}

std::vector<AskedPlace> AskedPlaces(const PlaceTable& table, std::uint32_t seed, int count)
{
    std::vector<int> order(static_cast<std::size_t>(table.PlaceCount));
    std::iota(order.begin(), order.end(), 1);
    std::mt19937 engine(seed);
    // Fisher-Yates from the back: slot k - 1 swaps with a slot from 0 to k - 1, possibly itself.
    // The whole table is shuffled whatever the count, so the same seed and table give 5 places
    // that are the first 5 of 10. Changing the loop or the draws changes the sheet a seed makes.
    for (std::size_t k = order.size(); k > 1; --k)
        std::swap(order[k - 1], order[Below(engine, static_cast<std::uint32_t>(k))]);
    std::vector<AskedPlace> asked;
    for (int number = 1; number <= count && number <= table.PlaceCount; ++number) {
        const int place = order[static_cast<std::size_t>(number - 1)];
        const std::string name = Utf8FromWindows1252(PlaceNameText(table, place));
        const std::int32_t left = MarkerLeftOf(table, place);
        const std::int32_t top = MarkerTopOf(table, place);
        asked.push_back({number, place, name, left, top, TopographyName(name, left, top)});
    }
    return asked;
}
