// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a list's name, the same on every system so that lists move between them.
#include "tools/place_tool/list_names.h"

#include "tools/place_tool/code_page.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Windows opens a device, not a file, for these names, whatever follows a dot.
bool IsDeviceName(const std::string& name)
{
    // Everything before the first dot counts, so "con.tar.gz" gives "con"; without a dot, find
    // returns npos and substr takes the whole name.
    std::string stem = name.substr(0, name.find('.'));
    // Spaces before the dot go too: "nul .txt" leaves "nul ", which has to compare equal to NUL.
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    // Only a to z are raised, by hand, so the result does not depend on the locale and bytes of
    // multi-byte characters stay as they are.
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end())
        return true;
    // Exactly four characters with a digit from 1 to 9: "com1" is refused, while "COM0" and
    // "COM10" pass.
    return stem.size() == 4 && (stem.rfind("COM", 0) == 0 || stem.rfind("LPT", 0) == 0) && stem[3] >= '1' &&
           stem[3] <= '9';
}

} // namespace

std::string ListNameProblem(const std::string& name)
{
    // Tested first because front() and back() further down need at least one character.
    if (name.empty())
        return "de naam is leeg";
    const auto characters = DecodeUtf8(name);
    if (!characters)
        return "de naam is geen geldige UTF-8";
    // The limit counts decoded characters, not bytes, so forty times "é" passes although it takes
    // eighty bytes.
    if (characters->size() > std::size_t(kLongestListName))
        return "de naam is langer dan " + std::to_string(kLongestListName) + " tekens";
    for (const char32_t character : *characters) {
        if (IsControl(character))
            return "de naam heeft een stuurteken";
        if (std::u32string_view(U"/\\:*?\"<>|").find(character) != std::u32string_view::npos)
            return "de naam heeft een " + Utf8Of(character) + ", en een naam mag geen / \\ : * ? \" < > | hebben";
    }
    if (name.front() == '.' || name.back() == '.')
        return "een naam begint en eindigt niet met een punt";
    if (name.front() == ' ' || name.back() == ' ')
        return "een naam begint en eindigt niet met een spatie";
    if (name.front() == '-')
        return "een naam begint niet met een streepje";
    if (IsDeviceName(name))
        return "\"" + name.substr(0, name.find('.')) + "\" is de naam van een apparaat in Windows";
    return {};
}
