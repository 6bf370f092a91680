// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A list on disk before a command, to see that it is kept or left alone, and the places in play after it.
#pragma once

#include "tests/support/place_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"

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

// Imports `bytes` as lijst.txt over kOldList in plaatsen.dat.
inline ToolRun ImportText(const TempFolder& folder, const std::string& bytes)
{
    folder.Write("plaatsen.dat", kOldList);
    folder.Write("lijst.txt", std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return RunTool({"import", folder.Path("lijst.txt"), "--bestand", folder.Path("plaatsen.dat")});
}
