// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's folder in the user's local application data, which the installer seeds: the
// environment's LOCALAPPDATA, or the shell's own folder where that is not set.
#include "tools/place_tool/player_folder.h"

#include "platform/files/wide_text.h"

#include <cstdlib>
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

FoundFolder PlayerFolder()
{
    const wchar_t* data = ::_wgetenv(L"LOCALAPPDATA");
    if (data && data[0])
        return {NarrowText(data) + "\\Vendrimo", {}};
    wchar_t* known = nullptr;
    const bool found = ::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known) == S_OK;
    const std::string folder = found ? NarrowText(known) : std::string();
    ::CoTaskMemFree(known);
    if (!found)
        return {{}, "de map met programmagegevens van de gebruiker (%LOCALAPPDATA%) is niet te vinden"};
    return {folder + "\\Vendrimo", {}};
}
