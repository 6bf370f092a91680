// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's folder under the XDG data folder, from the environment as the launcher reads it.
#include "tools/place_tool/player_folder.h"

#include <cstdlib>

FoundFolder PlayerFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return {std::string(data) + "/vendrimo", {}};
    const char* home = std::getenv("HOME");
    if (!home || !home[0])
        return {{}, "HOME is niet gezet, dus is de map van de speler (~/.local/share/vendrimo) niet te vinden"};
    return {std::string(home) + "/.local/share/vendrimo", {}};
}
