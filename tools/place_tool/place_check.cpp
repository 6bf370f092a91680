// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Each check walks the table once and says what it found in terms the list's maintainer uses.
#include "tools/place_tool/place_check.h"

#include "place_store/place_rules.h"
#include "tools/place_tool/code_page.h"
#include "tools/place_tool/counted.h"

#include <cstring>
#include <map>

namespace {

// Places are numbered from 1, as in the messages. DisplayName turns the stored name into text that
// can be shown.
std::string Place(const PlaceTable& table, int place)
{
    return "plaats " + std::to_string(place) + " \"" + DisplayName(PlaceNameText(table, place)) + "\"";
}

std::string Position(const PlaceTable& table, int place)
{
    return "links " + std::to_string(MarkerLeftOf(table, place)) + ", boven " +
           std::to_string(MarkerTopOf(table, place));
}

void CheckCharacters(const PlaceTable& table, std::vector<std::string>& findings)
{
    // Goes through all rows, not just those in play, so that a bad name is found before a higher
    // PlaceCount brings it into the game.
    for (int place = 1; place <= kMaxPlaces; ++place) {
        const std::string name = PlaceNameText(table, place);
        const bool inPlay = place <= table.PlaceCount;
        // Blank rows after the places in play are just unused. A blank row within play still has
        // its characters checked.
        if (IsBlankRow(name) && !inPlay)
            continue;
        // Gathers each offending byte once, in order of appearance: a byte that occurs three times
        // in a name is listed once, and the verb below stays singular.
        std::string strange;
        for (const char byte : name)
            if (!IsKeyCharacter(byte) && strange.find(byte) == std::string::npos)
                strange += byte;
        if (strange.empty())
            continue;
        std::string listed;
        // The first item opens with a quote and later ones with a comma and a quote, giving "x",
        // "y". Each byte is one stored character, so it can be converted on its own.
        for (const char byte : strange)
            listed += (listed.empty() ? "\"" : ", \"") + DisplayName(std::string(1, byte)) + "\"";
        findings.push_back(Place(table, place) + (inPlay ? "" : " (buiten spel)") + ": " + listed +
                           (strange.size() == 1 ? " staat" : " staan") +
                           " op geen toets, dus de naam is niet te raden");
    }
}

void CheckBlankRowsAndDuplicates(const PlaceTable& table, std::vector<std::string>& findings)
{
    // Maps each name to the first place that has it.
    std::map<std::string, int> firstPlace;
    for (int place = 1; place <= table.PlaceCount; ++place) {
        const std::string name = PlaceNameText(table, place);
        if (IsBlankRow(name)) {
            findings.push_back("plaats " + std::to_string(place) +
                               " is leeg, maar hoort bij de plaatsen in spel (1 tot en met " +
                               std::to_string(table.PlaceCount) + ")");
            // Blank rows stay out of the map, otherwise the second one would also be reported as a
            // duplicate of the first.
            continue;
        }
        // emplace leaves an existing entry alone, so every repeat is compared with the first: if
        // places 3, 8 and 12 share a name, both 8 and 12 are reported against 3. Names must match
        // exactly.
        const auto [first, isNew] = firstPlace.emplace(name, place);
        if (!isNew)
            findings.push_back(Place(table, place) + " heeft dezelfde naam als plaats " +
                               std::to_string(first->second));
    }
}

void CheckMarkers(const PlaceTable& table, std::vector<std::string>& findings)
{
    // Only markers that lie on the map take part in the overlap test below; a missing or misplaced
    // one has had its own finding by then.
    std::vector<int> onMap;
    for (int place = 1; place <= table.PlaceCount; ++place) {
        // CheckBlankRowsAndDuplicates reports blank rows, so they are not mentioned again here.
        if (IsBlankRow(PlaceNameText(table, place)))
            continue;
        // A left of 0 means that no position was set, whatever the top is. It is tested before
        // MarkerOnMap so that such a place is called unplaced and not off the map.
        if (MarkerLeftOf(table, place) == 0)
            findings.push_back(Place(table, place) + " heeft nog geen positie op de kaart");
        else if (!MarkerOnMap(MarkerLeftOf(table, place), MarkerTopOf(table, place)))
            findings.push_back(Place(table, place) + ": de markering (" + Position(table, place) +
                               ") ligt buiten de kaart");
        else
            onMap.push_back(place);
    }
    for (std::size_t a = 0; a < onMap.size(); ++a) {
        // Starting at a + 1 compares each pair once and no marker with itself; 200 places give at
        // most 19900 pairs.
        for (std::size_t b = a + 1; b < onMap.size(); ++b) {
            const int p = onMap[a];
            const int q = onMap[b];
            if (!MarkersOverlap(MarkerLeftOf(table, p), MarkerTopOf(table, p), MarkerLeftOf(table, q),
                                MarkerTopOf(table, q)))
                continue;
            // Markers on the very same spot get a message of their own, with the position, as one
            // hides the other completely.
            const bool same =
                MarkerLeftOf(table, p) == MarkerLeftOf(table, q) && MarkerTopOf(table, p) == MarkerTopOf(table, q);
            findings.push_back(Place(table, p) + " en " + Place(table, q) + ": de markeringen liggen " +
                               (same ? "op dezelfde plek (" + Position(table, p) + ")" : "over elkaar heen"));
        }
    }
}

void CheckCount(const PlaceTable& table, std::vector<std::string>& findings)
{
    // A difference points to a blank row among the places in play or to filled rows after them.
    // With PlaceCount 12 and the first blank row at 11, the editor counts 10.
    const std::int32_t editorCount = EditorPlaceCount(table);
    if (editorCount != table.PlaceCount)
        findings.push_back(
            "PlaceCount is " + std::to_string(table.PlaceCount) + ", maar de editor telt " +
            Counted(editorCount, "plaats", "plaatsen") +
            " tot de eerste lege regel; zodra een nieuwe plaats een positie krijgt, wordt PlaceCount " +
            std::to_string(editorCount));
}

std::int32_t Int32At(std::string_view bytes, std::size_t offset)
{
    std::int32_t value;
    // memcpy reads the number without requiring the bytes to be aligned for it. The caller must
    // make sure that four bytes follow `offset`.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

} // namespace

std::vector<std::string> CheckFileBytes(std::string_view bytes)
{
    std::vector<std::string> findings;
    if (bytes.size() != sizeof(PlaceTable))
        findings.push_back("het bestand is " + Counted(static_cast<std::int64_t>(bytes.size()), "byte", "bytes") +
                           " lang; een plaatsenbestand is er " + std::to_string(sizeof(PlaceTable)) +
                           (bytes.size() < sizeof(PlaceTable) ? ", dus het spel kan het niet laden"
                                                              : ", het spel leest alleen de eerste"));
    // The reads below use fixed offsets in the table, so they need a file of at least that size. A
    // longer file goes on, and only its first part is looked at.
    if (bytes.size() < sizeof(PlaceTable))
        return findings;
    const std::int32_t count = Int32At(bytes, offsetof(PlaceTable, PlaceCount));
    if (count < 0 || count > kMaxPlaces)
        findings.push_back("PlaceCount is " + std::to_string(count) +
                           " in het bestand; dat moet 0 tot en met 200 zijn");
    for (int place = 1; place <= kMaxPlaces; ++place) {
        // Each name takes 16 bytes, of which the first is its length: place 1 starts at 0 within
        // PlaceName and place 3 at 32. The cast matters where char is signed, since a length of
        // 200 would read as -56 and pass the test.
        const auto length = static_cast<unsigned char>(bytes[offsetof(PlaceTable, PlaceName) + 16 * (place - 1)]);
        if (length > kMaxNameLength)
            findings.push_back("plaats " + std::to_string(place) + ": de lengtebyte is " + std::to_string(length) +
                               ", meer dan 15; het spel neemt de eerste 15 tekens");
    }
    return findings;
}

// The findings come out in the order of these calls. PlaceCount must not exceed kMaxPlaces here,
// because two of the checks use it as the bound of their loops; CheckFileBytes reports a count
// outside that range from the raw bytes.
std::vector<std::string> CheckTable(const PlaceTable& table)
{
    std::vector<std::string> findings;
    CheckBlankRowsAndDuplicates(table, findings);
    CheckCharacters(table, findings);
    CheckMarkers(table, findings);
    CheckCount(table, findings);
    return findings;
}
