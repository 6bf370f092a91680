// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A menu entry per list, "Vendrimo – NAAM", which plays that list with one click: a desktop entry
// that runs vendrimo-start NAAM on Linux (menu_shortcut_linux.cpp), a Start-menu shortcut to the
// game in the list's folder on Windows (menu_shortcut_windows.cpp).
#pragma once

#include <string>

// Where this system keeps the user's menu entries, and the game an entry starts.
struct ShortcutPlaces {
    std::string menuFolder;  // ${XDG_DATA_HOME:-~/.local/share}/applications; the Start menu's Programs
    std::string gameProgram; // Windows: vendrimo.exe beside the tool's own program; Linux: none (PATH finds it)
    std::string failure;     // empty when found; else why not, in Dutch
};

ShortcutPlaces ShortcutPlacesOfTheSystem();

struct WrittenShortcut {
    std::string path;       // the entry's file
    std::string failure;    // empty when written; else why not, in Dutch, with nothing changed
    bool unchanged = false; // the entry was there already, byte for byte
};

// Writes the entry of the list `name`, whose folder is `listFolder`, into places.menuFolder (made
// when missing), replacing the entry of the same list whole.
WrittenShortcut WriteMenuShortcut(const ShortcutPlaces& places, const std::string& name, const std::string& listFolder);

// The entry's title in the menu: "Vendrimo – NAAM".
std::string ShortcutTitle(const std::string& name);

// How a user plays the list `name` on this system, for the tool's messages.
std::string HowToPlayList(const std::string& name);
