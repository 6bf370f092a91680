// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A list on disk before a command, to see that it is kept or left alone, and the places in play after it.
#pragma once

#include "tests/support/place_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"

#include <gtest/gtest.h>
#include <regex>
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
inline std::vector<std::string> KeptCopiesIn(const TempFolder& folder, const std::string& file)
{
    const std::regex dated(R"(\.vorige-\d{4}-\d\d-\d\d-\d\d\.\d\d\.\d\d(-[1-9]\d*)?)");
    std::vector<std::string> kept;
    for (const std::string& name : folder.Names())
        if (name.rfind(file, 0) == 0 && std::regex_match(name.substr(file.size()), dated))
            kept.push_back(name);
    return kept;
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
