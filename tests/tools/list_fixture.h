// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A list on disk before a command, to see that it is kept or left alone, and the places in play after it.
#pragma once

#include "tests/support/place_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"

#include <gtest/gtest.h>
#include <cctype>
#include <string>
#include <vector>

inline const std::vector<unsigned char> kOldList = BytesOf(TableOf({{"ASSEN", 880, 200}}));

struct Listed {
    std::string name;
    int left;
    int top;
    bool operator==(const Listed&) const = default;
};

inline std::vector<Listed> PlacesInPlay(const std::vector<unsigned char>& bytes)
{
    const PlaceTable table = TableFromBytes(bytes);
    std::vector<Listed> places;
    for (int place = 1; place <= table.PlaceCount; ++place)
        places.push_back({PlaceNameText(table, place), MarkerLeftOf(table, place), MarkerTopOf(table, place)});
    return places;
}

// The dated copies kept of `file` in the folder, by name: `file`.vorige-YYYY-MM-DD-HH.MM.SS, with
// "-N" after the second and later copies of one second.
// (Read by hand: GCC 12 warns of std::regex's own code under the sanitizers.)
inline bool IsKeptCopySuffix(const std::string& suffix)
{
    const std::string shape = ".vorige-0000-00-00-00.00.00"; // 0: a digit
    if (suffix.size() < shape.size())
        return false;
    for (std::size_t k = 0; k < shape.size(); ++k)
        if (shape[k] == '0' ? !std::isdigit(static_cast<unsigned char>(suffix[k])) : suffix[k] != shape[k])
            return false;
    const std::string rest = suffix.substr(shape.size()); // "" or "-N", N from 1 on
    return rest.empty() || (rest.size() >= 2 && rest[0] == '-' && rest[1] >= '1' && rest[1] <= '9' &&
                            rest.find_first_not_of("0123456789", 1) == std::string::npos);
}

inline std::vector<std::string> KeptCopiesIn(const TempFolder& folder, const std::string& file)
{
    std::vector<std::string> kept;
    for (const std::string& name : folder.Names())
        if (name.rfind(file, 0) == 0 && IsKeptCopySuffix(name.substr(file.size())))
            kept.push_back(name);
    return kept;
}

// `text` with the time in the names of kept copies (".vorige-2027-01-05-06.27.40-2") written as
// ".vorige-(time)".
inline std::string WithoutKeptTimes(std::string text)
{
    const std::string mark = ".vorige-";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        const std::size_t end = text.find_first_not_of("0123456789.-", at + mark.size());
        text.replace(at + mark.size(), (end == std::string::npos ? text.size() : end) - at - mark.size(), "(time)");
    }
    return text;
}

// The one copy kept of `file`; fails the test when there is none or more.
inline std::string OnlyKeptCopy(const TempFolder& folder, const std::string& file)
{
    const std::vector<std::string> kept = KeptCopiesIn(folder, file);
    EXPECT_EQ(kept.size(), 1u) << testing::PrintToString(folder.Names());
    return kept.empty() ? file + ".vorige-?" : kept[0];
}

// Imports `bytes` as lijst.txt over kOldList in plaatsen.dat.
inline ToolRun ImportText(const TempFolder& folder, const std::string& bytes)
{
    folder.Write("plaatsen.dat", kOldList);
    folder.Write("lijst.txt", std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return RunTool({"import", folder.Path("lijst.txt"), "--bestand", folder.Path("plaatsen.dat")});
}
