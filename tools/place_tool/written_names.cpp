// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting off what a teacher writes after a name, and matching it to a province or to where a place lies.
#include "tools/place_tool/written_names.h"

#include "tools/place_tool/csv_text.h"
#include "tools/place_tool/name_folding.h"

#include <algorithm>
#include <cctype>

namespace {

// The text without a leading "in " or "bij " (in any case), folded.
std::string FoldedPlace(std::string_view text)
{
    // The space in each word keeps a name that merely starts with those letters whole. The cast
    // matters because std::tolower is undefined for negative values, which UTF-8 bytes can be
    // where char is signed.
    for (const std::string_view word : {"in ", "bij "}) {
        const std::string_view start = text.substr(0, word.size());
        if (std::equal(start.begin(), start.end(), word.begin(), word.end(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            text.remove_prefix(word.size());
    }
    return FoldedName(text);
}

bool LiesThere(const GazetteerPlace& place, const std::string& where)
{
    // Either match is enough: the text names the place's province, or it folds to the same
    // location. A place without a recorded location can match by province alone.
    const auto province = ProvinceNamed(where);
    return (province && place.province == *province) ||
           (!place.where.empty() && FoldedPlace(place.where) == FoldedPlace(where));
}

} // namespace

WrittenName ReadWrittenName(std::string_view text)
{
    const std::string whole = Trimmed(text);
    // Asked before any splitting, so a gazetteer name that itself holds a comma or parentheses is
    // not cut in two.
    if (!PlacesNamed(whole).empty())
        return {whole, ""};
    // Tried before the comma, so a comma inside the parentheses stays in the location. "Hengelo
    // (Overijssel)" has 20 characters with the parenthesis at 8, so 20 - 8 - 2 = 10 characters are
    // taken. Text that opens with its last parenthesis has no name before it and is not split
    // here.
    if (whole.size() > 2 && whole.back() == ')') {
        const auto open = whole.rfind('(');
        if (open != std::string::npos && open > 0)
            return {Trimmed(std::string_view(whole).substr(0, open)),
                    Trimmed(std::string_view(whole).substr(open + 1, whole.size() - open - 2))};
    }
    // The last separator counts: "A, B, C" becomes "A, B" and "C". One at the very start is
    // ignored, as the name would be empty.
    const auto split = whole.find_last_of(",;");
    if (split != std::string::npos && split > 0)
        return {Trimmed(std::string_view(whole).substr(0, split)), Trimmed(std::string_view(whole).substr(split + 1))};
    return {whole, ""};
}

std::vector<const GazetteerPlace*> PlacesWritten(const WrittenName& written, std::optional<Province> province)
{
    std::vector<const GazetteerPlace*> places = PlacesNamed(written.name, province);
    // An empty location, as after "Hengelo,", filters nothing; otherwise a place must pass both
    // the province argument and the written location.
    if (!written.where.empty())
        std::erase_if(places, [&written](const GazetteerPlace* place) { return !LiesThere(*place, written.where); });
    return places;
}

std::string WrittenExample(std::string_view name, const GazetteerPlace& place,
                           const std::vector<const GazetteerPlace*>& candidates)
{
    // The place counts itself when it is among the candidates, so 2 or more means that its
    // province does not single it out.
    int sameProvince = 0;
    for (const GazetteerPlace* candidate : candidates)
        sameProvince += candidate->province == place.province;
    // Falls back to the province when the gazetteer records no location for the place.
    const std::string where =
        sameProvince > 1 && !place.where.empty() ? place.where : std::string(ProvinceName(place.province));
    // ReadWrittenName splits this form back into the name and the location.
    return Trimmed(name) + " (" + where + ")";
}
