// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The named lists of the player's folder: each a folder lijsten/NAAM/ holding its plaatsen.dat
// and the two editor maps, and the overview `vendrimo-plaatsen lijsten` gives of them.
#pragma once

#include <string>

inline constexpr const char* kListsFolderName = "lijsten";

// The folder of all lists, and of the list `name`, in the player's folder.
std::string ListsFolder(const std::string& playerFolder);
std::string ListFolder(const std::string& playerFolder, const std::string& name);

struct ListsOverview {
    std::string text;    // one line per list, by name: the name and its number of places in play
    std::string failure; // empty when the lists could be looked at; else why not, in Dutch
};

// The lists in the player's folder; a folder whose name is no list's name is passed over.
ListsOverview OverviewOfLists(const std::string& playerFolder);
