// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the asked places, then the towns biggest first, and passes over any that the game could not
// tell from one taken.
#include "tools/place_tool/list_making.h"

#include "place_store/place_ordering.h"
#include "place_store/place_rules.h"
#include "tools/place_tool/counted.h"
#include "tools/place_tool/gazetteer.h"
#include "tools/place_tool/written_names.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

// Turns a request into a filled place table, or into a Dutch message saying why it cannot be met.
// MakeList first has ExtraPlaces resolve the places asked for by name, then appends the gazetteer
// places that pass the province, playability and population test. It walks these candidates in
// order, takes each one that clashes with none taken before, and stops when enough are taken. Only
// then does it fill the table and sort it. A failure at any step returns early, and callers must
// check `failure` before using the table.
bool Requested(const ListRequest& request, const GazetteerPlace& place)
{
    const bool inProvince = request.provinces.empty() ||
                            std::find(request.provinces.begin(), request.provinces.end(), place.province) !=
                                request.provinces.end();
    return inProvince && place.Playable() && place.population >= request.minimum;
}

std::string Where(const ListRequest& request)
{
    if (request.provinces.empty())
        return "in Nederland";
    std::string where = "in ";
    // Joins the names the Dutch way: one gives "in A", two give "in A en B", three give "in A, B
    // en C".
    for (std::size_t k = 0; k < request.provinces.size(); ++k)
        where += std::string(k == 0 ? "" : k + 1 == request.provinces.size() ? " en " : ", ") +
                 std::string(ProvinceName(request.provinces[k]));
    return where;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Candidates(const std::vector<const GazetteerPlace*>& places)
{
    std::string text;
    // Each place starts with its own line break, so the text can follow a colon directly.
    for (const GazetteerPlace* place : places)
        text += "\n    " + Described(*place);
    return text;
}

// The places of --ook, each once, in their order; a failure in Dutch when one cannot be had.
std::vector<const GazetteerPlace*> ExtraPlaces(const std::vector<std::string>& extra, std::string& failure)
{
    // `failure` must be empty on entry, since the loop treats any text in it as a reason to stop.
    // The first text that cannot be met ends the loop.
    std::vector<const GazetteerPlace*> places;
    for (const std::string& text : extra) {
        const WrittenName written = ReadWrittenName(text);
        const auto found = PlacesWritten(written);
        const std::string asked = "--ook " + Quoted(text);
        if (found.empty()) {
            const auto named = PlacesNamed(written.name);
            // When the name exists but not in the region written with it, the places that do have
            // the name are listed; otherwise the three nearest names are offered.
            failure = asked + (!written.where.empty() && !named.empty()
                                   ? ": er ligt geen " + Quoted(written.name) + " in " + written.where + "; wel:" +
                                         Candidates(named)
                                   : " staat niet in de lijst van Nederlandse plaatsen; het meest lijken erop:" +
                                         Candidates(NearestPlaces(written.name, 3)));
        } else if (found.size() > 1) {
            failure = asked + " is " + std::to_string(found.size()) + " plaatsen; schrijf erbij welke, zoals " +
                      Quoted(WrittenExample(written.name, *found[0], found)) + ":" + Candidates(found);
        } else if (!found[0]->Playable()) {
            failure = asked + ": " + Described(*found[0]) + " kan niet in het spel: " + found[0]->unplayable;
        } else if (std::find(places.begin(), places.end(), found[0]) != places.end()) {
            // Pointers into the gazetteer identify places, so the same place asked for twice, even
            // in different spellings, is kept once and not reported as clashing with itself.
            continue;
        } else {
            // Applies the same two tests as the selection in MakeList, name and marker. Two
            // requested places that clash are an error here, so MakeList never has to pass over
            // one of them.
            for (const GazetteerPlace* taken : places)
                if (taken->gameName == found[0]->gameName ||
                    MarkersOverlap(taken->markerLeft, taken->markerTop, found[0]->markerLeft, found[0]->markerTop))
                    failure = asked + ": " + Described(*found[0]) +
                              (taken->gameName == found[0]->gameName ? " heeft dezelfde naam als "
                                                                     : " heeft een markering over die van ") +
                              Described(*taken) + "; kies er een van de twee";
            places.push_back(found[0]);
        }
        if (!failure.empty())
            return {};
    }
    return places;
}

} // namespace

MadeList MakeList(const ListRequest& request)
{
    MadeList result;
    // Default initialisation leaves the table's contents undefined; zeroing it makes the slots
    // after the last place and the unused name bytes the same on every run.
    std::memset(&result.table, 0, sizeof result.table);
    const std::vector<const GazetteerPlace*> extra = ExtraPlaces(request.extra, result.failure);
    if (!result.failure.empty())
        return result;
    // The order of candidates is the order of preference: requested places, then towns, then the
    // rest. Nothing here sorts by population, so biggest first holds only as far as Gazetteer() is
    // in that order.
    std::vector<const GazetteerPlace*> candidates = extra;
    for (const bool towns : {true, false})
        for (const GazetteerPlace& place : Gazetteer())
            if (place.Town() == towns && Requested(request, place) &&
                std::find(extra.begin(), extra.end(), &place) == extra.end())
                candidates.push_back(&place);
    // Counted before clashes are removed, so the finished list can hold fewer places than this,
    // and also fewer than the count asked for.
    result.available = static_cast<int>(candidates.size());
    const std::string with = request.minimum > 0 ? " met minstens " + DutchNumber(request.minimum) +
                                                       (request.minimum == 1 ? " inwoner" : " inwoners")
                                                 : "";
    if (candidates.empty()) {
        result.failure = "er is geen speelbare plaats " + Where(request) + with;
        return result;
    }
    // Requested places come first among the candidates, so a smaller count would silently drop the
    // last of them.
    if (request.count && *request.count < static_cast<int>(extra.size())) {
        result.failure = "--aantal " + std::to_string(*request.count) + " is minder dan de " +
                         std::to_string(extra.size()) + " plaatsen van --ook";
        return result;
    }
    if (request.count && *request.count > result.available) {
        result.failure = "--aantal " + std::to_string(*request.count) + " is meer dan de " +
                         Counted(result.available, "speelbare plaats ", "speelbare plaatsen ") + Where(request) + with;
        return result;
    }
    const int wanted = request.count.value_or(kMaxPlaces);
    std::vector<const GazetteerPlace*> taken;
    std::set<std::string> names;
    for (const GazetteerPlace* place : candidates) {
        // Tested before the clash check, so `passedOver` names only places met while there was
        // still room.
        if (static_cast<int>(taken.size()) == wanted)
            break;
        // Compares with taken places only; a place that was itself passed over blocks nobody. With
        // a count of 3, if the second candidate covers the first, the first, third and fourth are
        // taken, provided those do not clash.
        const auto covered = std::find_if(taken.begin(), taken.end(), [place](const GazetteerPlace* other) {
            return MarkersOverlap(place->markerLeft, place->markerTop, other->markerLeft, other->markerTop);
        });
        if (covered != taken.end() || names.count(place->gameName) > 0) {
            // When both marker and name clash, the marker is given as the reason.
            result.passedOver.push_back(Described(*place) + (covered != taken.end()
                                                                 ? ": de markering bedekt die van " + (*covered)->gameName
                                                                 : ": de naam staat er al"));
            continue;
        }
        taken.push_back(place);
        names.insert(place->gameName);
    }
    PlaceTable& table = result.table;
    for (std::size_t k = 0; k < taken.size(); ++k) {
        // Table places count from 1, the vector from 0.
        const int number = static_cast<int>(k) + 1;
        StoreName(PlaceNameOf(table, number), taken[k]->gameName);
        MarkerLeftOf(table, number) = taken[k]->markerLeft;
        MarkerTopOf(table, number) = taken[k]->markerTop;
    }
    result.written = static_cast<int>(taken.size());
    table.PlaceCount = result.written;
    // Names and marker coordinates are separate arrays linked by place number, so all three go to
    // the sort together, with both bounds inclusive.
    SortPlaces(table.PlaceName, table.MarkerLeft, table.MarkerTop, 1, result.written);
    // The sort leaves a longer name's bytes behind a shorter one; a new file holds none.
    for (int place = 1; place <= result.written; ++place) {
        // The name has to be copied out before its slot is cleared, since the slot is its only
        // source.
        const std::string name = PlaceNameText(table, place);
        PlaceNameOf(table, place) = NameSlot{};
        StoreName(PlaceNameOf(table, place), name);
    }
    return result;
}
