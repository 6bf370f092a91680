// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The clue from the gazetteer's places as the build lays them out (province_places.h).
#include "main_window/map_clue.h"

#include "province_places.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace {

// The country in thirds, roughly, as people name its parts: the west up to where Amsterdam and
// Utrecht part, the east from Arnhem and Nijmegen, the north above Zwolle, the south from Den
// Bosch down. Fractions of the country's extent, from its west and its north.
constexpr double kWestBefore = 0.46;
constexpr double kEastAfter = 0.65;
constexpr double kNorthBefore = 0.33;
constexpr double kSouthAfter = 0.64;

// The places that choose the province, and how far the nearest may lie (in window pixels, about
// 14 km on the map) for the marker to count as in the country.
constexpr size_t kNearest = 5;
constexpr int kFarthestNearest = 30;

QString PartOfTheCountry(std::int32_t left, std::int32_t top)
{
    const double across = double(left - kCountryLeft) / (kCountryRight - kCountryLeft);
    const double down = double(top - kCountryTop) / (kCountryBottom - kCountryTop);
    const QString vertical = down < kNorthBefore ? "noord" : down > kSouthAfter ? "zuid" : "";
    const QString horizontal = across < kWestBefore ? "west" : across > kEastAfter ? "oost" : "";
    if (vertical.isEmpty() && horizontal.isEmpty())
        return "in het midden";
    return "in het " + vertical + horizontal + "en";
}

std::int64_t DistanceSquared(const ProvincePlace& place, std::int32_t left, std::int32_t top)
{
    const std::int64_t dx = place.left - left;
    const std::int64_t dy = place.top - top;
    return dx * dx + dy * dy;
}

// The province of most of the nearest places, the nearest one's among equals; -1 off the country.
int ProvinceNear(std::int32_t left, std::int32_t top)
{
    std::vector<const ProvincePlace*> nearest;
    for (const ProvincePlace& place : kProvincePlaces)
        nearest.push_back(&place);
    const auto closer = [&](const ProvincePlace* a, const ProvincePlace* b) {
        return DistanceSquared(*a, left, top) < DistanceSquared(*b, left, top);
    };
    const size_t count = std::min(kNearest, nearest.size());
    std::partial_sort(nearest.begin(), nearest.begin() + std::ptrdiff_t(count), nearest.end(), closer);
    if (count == 0 || DistanceSquared(*nearest[0], left, top) > kFarthestNearest * kFarthestNearest)
        return -1;
    std::array<int, std::size(kProvinceNames)> votes{};
    for (size_t k = 0; k < count; ++k)
        ++votes[nearest[k]->province];
    int chosen = nearest[0]->province;
    for (size_t k = 0; k < count; ++k)
        if (votes[nearest[k]->province] > votes[size_t(chosen)])
            chosen = nearest[k]->province;
    return chosen;
}

// The words of a text in capitals, split wherever a character is no letter or digit.
std::vector<std::string> WordsOf(const std::string& text)
{
    std::vector<std::string> words(1);
    for (const char byte : text) {
        const auto ch = static_cast<unsigned char>(byte);
        if (std::isalnum(ch) || ch >= 0x80)
            words.back() += char(std::toupper(ch));
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

bool SharesAWord(const QString& part, const std::vector<std::string>& name)
{
    for (const std::string& word : WordsOf(part.toStdString()))
        if (std::find(name.begin(), name.end(), word) != name.end())
            return true;
    return false;
}

} // namespace

QString MapClue(std::int32_t left, std::int32_t top, const std::string& word)
{
    const int province = ProvinceNear(left, top);
    if (province < 0)
        return {};
    const std::vector<std::string> name = WordsOf(word);
    QStringList parts;
    for (const QString& part : {PartOfTheCountry(left, top), QString("in ") + kProvinceNames[province]})
        if (!SharesAWord(part, name))
            parts.append(part);
    return parts.join(", ");
}
