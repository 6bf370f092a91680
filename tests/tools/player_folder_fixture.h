// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A player's folder of the test's own, set through the environment the tool finds it by on this
// system (player_folder_fixture_linux.cpp, player_folder_fixture_windows.cpp).
#pragma once

#include "tests/support/temp_folder.h"

#include <optional>
#include <string>

class ScopedPlayerFolder {
public:
    // The player's folder goes under `folder` for this object's life: XDG_DATA_HOME on Linux,
    // LOCALAPPDATA on Windows.
    explicit ScopedPlayerFolder(const TempFolder& folder);
    ~ScopedPlayerFolder();
    ScopedPlayerFolder(const ScopedPlayerFolder&) = delete;
    ScopedPlayerFolder& operator=(const ScopedPlayerFolder&) = delete;

    // The player's folder as the system's launcher has it: vendrimo/ or Vendrimo\ under `folder`.
    const std::string& Path() const { return m_path; }
    // The folder of the lists, lijsten; the list `name`'s folder, lijsten/NAAM, and a file in it.
    std::string Lists() const;
    std::string List(const std::string& name) const;
    std::string InList(const std::string& name, const std::string& file) const;

private:
    std::string m_path;
    std::optional<std::string> m_previous;
};
