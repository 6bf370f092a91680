// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the places biggest first and passes over any that the game could not tell from one taken.
#include "tools/place_tool/list_making.h"

#include "place_store/place_ordering.h"
#include "place_store/place_rules.h"
#include "tools/place_tool/counted.h"
#include "tools/place_tool/gazetteer.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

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
    for (std::size_t k = 0; k < request.provinces.size(); ++k)
        where += std::string(k == 0 ? "" : k + 1 == request.provinces.size() ? " en " : ", ") +
                 std::string(ProvinceName(request.provinces[k]));
    return where;
}

} // namespace

MadeList MakeList(const ListRequest& request)
{
    MadeList result;
    std::memset(&result.table, 0, sizeof result.table);
    std::vector<const GazetteerPlace*> candidates;
    for (const GazetteerPlace& place : Gazetteer())
        if (Requested(request, place))
            candidates.push_back(&place);
    result.available = static_cast<int>(candidates.size());
    const std::string with = request.minimum > 0 ? " met minstens " + DutchNumber(request.minimum) +
                                                       (request.minimum == 1 ? " inwoner" : " inwoners")
                                                 : "";
    if (candidates.empty()) {
        result.failure = "er is geen speelbare plaats " + Where(request) + with;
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
        if (static_cast<int>(taken.size()) == wanted)
            break;
        const auto covered = std::find_if(taken.begin(), taken.end(), [place](const GazetteerPlace* other) {
            return MarkersOverlap(place->markerLeft, place->markerTop, other->markerLeft, other->markerTop);
        });
        if (covered != taken.end() || names.count(place->gameName) > 0) {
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
        const int number = static_cast<int>(k) + 1;
        StoreName(PlaceNameOf(table, number), taken[k]->gameName);
        MarkerLeftOf(table, number) = taken[k]->markerLeft;
        MarkerTopOf(table, number) = taken[k]->markerTop;
    }
    result.written = static_cast<int>(taken.size());
    table.PlaceCount = result.written;
    SortPlaces(table.PlaceName, table.MarkerLeft, table.MarkerTop, 1, result.written);
    // The sort leaves a longer name's bytes behind a shorter one; a new file holds none.
    for (int place = 1; place <= result.written; ++place) {
        const std::string name = PlaceNameText(table, place);
        PlaceNameOf(table, place) = NameSlot{};
        StoreName(PlaceNameOf(table, place), name);
    }
    return result;
}
