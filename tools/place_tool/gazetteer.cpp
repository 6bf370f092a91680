// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the gazetteer's CSV once, and finding places in it by name, part of a name or id.
#include "tools/place_tool/gazetteer.h"

#include "tools/place_tool/built_in_data.h"
#include "tools/place_tool/csv_text.h"
#include "tools/place_tool/name_folding.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

// Parses the gazetteer's CSV strictly into places, keeps the built-in one as a single table made
// at first use, and answers searches from it. Names are folded once while reading, and each name
// search folds its text the same way, so the two can be compared directly. The searches scan the
// table in order and return pointers into it, which stay valid because it is never changed after
// it is built. The file's order therefore decides the order of results, and the rest turns a found
// place into Dutch text.
constexpr std::string_view kHeader[] = {"geonames_id", "name",       "game_name",  "province", "population",
                                        "lat",         "lon",        "MarkerLeft", "MarkerTop", "unplayable",
                                        "where",       "not_town",   "other_names"};
constexpr std::size_t kColumns = std::size(kHeader);

// The whole text has to be one number that fits 32 bits. from_chars skips no spaces and takes no
// plus sign, and it stops quietly at the first odd character, so "12a" is refused only by the
// comparison of end.
std::optional<std::int32_t> Number(const std::string& text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Reads fields by their position in kHeader, so the caller must have checked that the record has
// kColumns of them. Gives nothing when a required number, the province or either name fails; the
// last four columns may be empty. The columns lat and lon are not read.
std::optional<GazetteerPlace> PlaceOf(const CsvRecord& record)
{
    const auto& field = record.fields;
    GazetteerPlace place;
    const auto id = Number(field[0]);
    const auto population = Number(field[4]);
    const auto left = Number(field[7]);
    const auto top = Number(field[8]);
    const auto province = ProvinceNamed(field[3]);
    if (!id || !population || !left || !top || !province || field[1].empty() || field[2].empty())
        return std::nullopt;
    place.id = *id;
    place.name = field[1];
    place.gameName = field[2];
    place.province = *province;
    place.population = *population;
    place.markerLeft = *left;
    place.markerTop = *top;
    place.unplayable = field[9];
    place.where = field[10];
    place.notTown = field[11];
    // For "Ljouwert|Snits" the first end is 8 and the next start 9. The second search finds no
    // bar, so min gives the size, 14, and start becomes 15, which ends the loop. The two lists
    // grow together: index k is the same name in both.
    for (std::size_t start = 0; start < field[12].size();) {
        const std::size_t end = std::min(field[12].find('|', start), field[12].size());
        place.otherNames.push_back(field[12].substr(start, end - start));
        place.foldedOtherNames.push_back(FoldedName(place.otherNames.back()));
        start = end + 1;
    }
    place.foldedName = FoldedName(place.name);
    place.foldedGameName = FoldedName(place.gameName);
    return place;
}

// The other names holding `folded` when neither the name nor the game name does.
std::vector<std::string> FoldedOtherNamesHolding(const GazetteerPlace& place, const std::string& folded)
{
    std::vector<std::string> names;
    if (place.foldedName.find(folded) != std::string::npos || place.foldedGameName.find(folded) != std::string::npos)
        return names;
    for (std::size_t k = 0; k < place.otherNames.size(); ++k)
        if (place.foldedOtherNames[k].find(folded) != std::string::npos)
            names.push_back(place.otherNames[k]);
    return names;
}

// Compares whole names, where FoldedOtherNamesHolding looks for a part of one.
bool HasOtherName(const GazetteerPlace& place, const std::string& folded)
{
    return std::find(place.foldedOtherNames.begin(), place.foldedOtherNames.end(), folded) !=
           place.foldedOtherNames.end();
}

bool InProvince(const GazetteerPlace& place, std::optional<Province> province)
{
    return !province || place.province == *province;
}

} // namespace

// Stops at the first bad row. The places read before it stay in the result, so a caller must look
// at failure before using them.
GazetteerRead ReadGazetteer(std::string_view csv)
{
    GazetteerRead result;
    const CsvParse parse = ParseCsv(csv, ',');
    if (!parse.failure.empty()) {
        result.failure = parse.failure;
        return result;
    }
    // With both ends given, std::equal also compares the lengths, so a missing, extra or reordered
    // column is refused. PlaceOf relies on this, as it knows columns only by number.
    if (parse.records.empty() || !std::equal(parse.records[0].fields.begin(), parse.records[0].fields.end(),
                                             std::begin(kHeader), std::end(kHeader))) {
        result.failure = "de kopregel van de plaatsenlijst klopt niet";
        return result;
    }
    for (std::size_t k = 1; k < parse.records.size(); ++k) {
        const CsvRecord& record = parse.records[k];
        auto place = record.fields.size() == kColumns ? PlaceOf(record) : std::nullopt;
        if (!place) {
            // Uses the record's own line, because blank lines and line breaks inside quotes make k
            // differ from the place in the file.
            result.failure = "regel " + std::to_string(record.line) + " van de plaatsenlijst klopt niet";
            return result;
        }
        result.places.push_back(std::move(*place));
    }
    return result;
}

const std::vector<GazetteerPlace>& Gazetteer()
{
    // A local static is built once, even when several threads come first together. If the reading
    // throws, it stays unbuilt and the next call tries again.
    static const std::vector<GazetteerPlace> places = [] {
        GazetteerRead read = ReadGazetteer(GazetteerCsvFile());
        if (!read.failure.empty())
            throw std::logic_error("the built-in gazetteer is damaged: " + read.failure);
        return std::move(read.places);
    }();
    return places;
}

const GazetteerPlace* PlaceWithId(std::int32_t id)
{
    for (const GazetteerPlace& place : Gazetteer())
        if (place.id == id)
            return &place;
    return nullptr;
}

std::vector<const GazetteerPlace*> PlacesNamed(std::string_view name, std::optional<Province> province)
{
    const std::string folded = FoldedName(name);
    std::vector<const GazetteerPlace*> found;
    for (const GazetteerPlace& place : Gazetteer())
        if (InProvince(place, province) && (place.foldedName == folded || place.foldedGameName == folded))
            found.push_back(&place);
    // A place's own name comes first: Velsen is VELSEN ZUID's other name, but not when a place is called so.
    for (const GazetteerPlace& place : Gazetteer())
        if (found.empty() && InProvince(place, province) && HasOtherName(place, folded))
            found.push_back(&place);
    return found;
}

// A text that folds to nothing is found in every name, so it returns all places of the province,
// or the whole table when none is given.
std::vector<const GazetteerPlace*> PlacesContaining(std::string_view text, std::optional<Province> province)
{
    const std::string folded = FoldedName(text);
    std::vector<const GazetteerPlace*> found;
    for (const GazetteerPlace& place : Gazetteer())
        if (InProvince(place, province) && (place.foldedName.find(folded) != std::string::npos ||
                                            place.foldedGameName.find(folded) != std::string::npos ||
                                            !FoldedOtherNamesHolding(place, folded).empty()))
            found.push_back(&place);
    return found;
}

std::vector<std::string> OtherNamesHolding(const GazetteerPlace& place, std::string_view text)
{
    return FoldedOtherNamesHolding(place, FoldedName(text));
}

// There is no limit on the distance: even a text like no name at all gets its count of places, or
// fewer when the province has fewer. An empty text ranks by the length of the names if it folds to
// nothing.
std::vector<const GazetteerPlace*> NearestPlaces(std::string_view text, std::size_t count,
                                                 std::optional<Province> province)
{
    const std::string folded = FoldedName(text);
    std::vector<std::pair<int, const GazetteerPlace*>> ranked;
    for (const GazetteerPlace& place : Gazetteer())
        if (InProvince(place, province))
            ranked.emplace_back(std::min(EditDistance(folded, place.foldedName), EditDistance(folded, place.foldedGameName)),
                                &place);
    // The table runs biggest first, so a stable sort keeps the bigger of two equally near places first.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const GazetteerPlace*> nearest;
    for (std::size_t k = 0; k < ranked.size() && k < count; ++k)
        nearest.push_back(ranked[k].second);
    return nearest;
}

// A point goes in where the digits still to come are a multiple of three: 134520 gets one at k =
// 3, with three left, and becomes 134.520. The test on k > first keeps a point from the front, and
// first steps over a minus sign, so -134520 gives -134.520.
std::string DutchNumber(std::int64_t value)
{
    // Built forwards, a point before each group of three; insert() here upsets g++ 12's -Wrestrict.
    const std::string digits = std::to_string(value);
    const std::size_t first = digits[0] == '-' ? 1 : 0;
    std::string text = digits.substr(0, first);
    for (std::size_t k = first; k < digits.size(); ++k) {
        if (k > first && (digits.size() - k) % 3 == 0)
            text += '.';
        text += digits[k];
    }
    return text;
}

std::string WhereText(const GazetteerPlace& place)
{
    // rfind from position 0 can match only at the start, so this tests for a prefix. "bij
    // Enschede" already has its preposition and is returned as it is, while "Ameland" becomes "in
    // Ameland".
    if (place.where.empty() || place.where.rfind("bij ", 0) == 0)
        return place.where;
    return "in " + place.where;
}

// The space before the where text is added only when there is one, so a place whose name is its
// own has a single space before the bracket.
std::string Described(const GazetteerPlace& place)
{
    const std::string where = WhereText(place);
    return place.gameName + (where.empty() ? "" : " " + where) + " (" + place.name + ", " +
           std::string(ProvinceName(place.province)) + ", " + DutchNumber(place.population) + " inwoners, id " +
           std::to_string(place.id) + ")";
}
