// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's folder, where the game plays from the menu and the named lists lie, found as each
// system's launcher finds it (player_folder_linux.cpp, player_folder_windows.cpp).
#pragma once

#include <string>

struct FoundFolder {
    std::string path;    // the folder, which need not exist yet
    std::string failure; // empty when found; else why not, in Dutch
};

// ${XDG_DATA_HOME:-~/.local/share}/vendrimo on Linux, as desktop/vendrimo-start has it (a relative
// XDG_DATA_HOME is passed over); %LOCALAPPDATA%\Vendrimo on Windows, as the installer has it.
FoundFolder PlayerFolder();
