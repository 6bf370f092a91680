// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Columns padded by characters, not bytes, so that names such as Exloërmond keep the table straight.
#include "tools/place_tool/gazetteer_search.h"

#include "tools/place_tool/code_page.h"

namespace {

// Builds the search result as text, one row per place under a header. SearchText first reads the
// current list once into UTF-8 names with their markers. Each row then consists of padded columns,
// followed by optional notes that appear only when there is something to say. Left and Right do
// the padding, and InList decides the list note by comparing the place with that snapshot.
std::size_t Characters(const std::string& text)
{
    std::size_t characters = 0;
    // In UTF-8 a continuation byte has the form 10xxxxxx, so counting the other bytes counts
    // characters: "Exloërmond" is 11 bytes but 10 characters.
    for (const char byte : text)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters;
}

std::string Left(const std::string& text, std::size_t width)
{
    // At least one space follows the text. At width 16 a name of 10 characters gets 6 spaces,
    // while one of 16 or more gets a single space and shifts the rest of its row.
    const std::size_t characters = Characters(text);
    return characters < width ? text + std::string(width - characters, ' ') : text + " ";
}

std::string Right(const std::string& text, std::size_t width)
{
    // The length here is in bytes, which equals the number of characters only for ASCII text.
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

struct ListedPlace {
    std::string name; // UTF-8
    std::int32_t left;
    std::int32_t top;
};

std::vector<ListedPlace> PlacesInPlay(const PlaceTable* list)
{
    std::vector<ListedPlace> places;
    // Places are numbered from 1 to PlaceCount inclusive; a null list yields no places.
    for (int k = 1; list && k <= list->PlaceCount; ++k)
        places.push_back({Utf8FromWindows1252(PlaceNameText(*list, k)), MarkerLeftOf(*list, k), MarkerTopOf(*list, k)});
    return places;
}

std::string InList(const GazetteerPlace& place, const std::vector<ListedPlace>& list)
{
    std::string found;
    for (const ListedPlace& listed : list) {
        if (listed.name != place.gameName)
            continue;
        if (listed.left == place.markerLeft && listed.top == place.markerTop)
            return "ja";
        // A match on name alone is only remembered, because a later entry with the same name may
        // still match the marker too and give "ja".
        found = "naam";
    }
    return found;
}

} // namespace

std::string SearchText(const std::vector<const GazetteerPlace*>& places, const PlaceTable* list, std::string_view text)
{
    const std::vector<ListedPlace> inPlay = PlacesInPlay(list);
    // The widths here must equal those used for the rows below, or the headings no longer stand
    // above their columns.
    std::string table = Left("naam", 16) + Left("GeoNames", 24) + Left("provincie", 14) + Right("inwoners", 9) +
                        Right("id", 10) + Right("links", 7) + Right("boven", 7) + "  in lijst\n";
    for (const GazetteerPlace* place : places) {
        std::string line = Left(place->gameName, 16) + Left(place->name, 24) +
                           Left(std::string(ProvinceName(place->province)), 14) +
                           Right(DutchNumber(place->population), 9) + Right(std::to_string(place->id), 10) +
                           Right(std::to_string(place->markerLeft), 7) + Right(std::to_string(place->markerTop), 7);
        const std::string inList = InList(*place, inPlay);
        if (!inList.empty())
            line += "  " + inList;
        if (!place->where.empty())
            line += "  " + WhereText(*place);
        // An empty search text skips the lookup, so such a row has no "ook" note.
        const std::vector<std::string> others = text.empty() ? std::vector<std::string>{} : OtherNamesHolding(*place, text);
        for (std::size_t k = 0; k < others.size(); ++k)
            line += (k == 0 ? "  ook " : ", ") + others[k];
        if (!place->Town())
            line += "  bij make achteraan: " + place->notTown;
        if (!place->Playable())
            line += "  niet speelbaar: " + place->unplayable;
        table += line + "\n";
    }
    table += std::to_string(places.size()) + (places.size() == 1 ? " plaats" : " plaatsen") + " gevonden\n";
    return table;
}
