// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// XDG_DATA_HOME points the tool at the test's folder.
#include "tests/tools/player_folder_fixture.h"

#include <cstdlib>

// Saves XDG_DATA_HOME, points it at `folder` itself, one level above m_path, and puts the old
// value back in the destructor. The variable belongs to the whole process, so nested objects must
// end in reverse order.
ScopedPlayerFolder::ScopedPlayerFolder(const TempFolder& folder) : m_path(folder.Path("vendrimo"))
{
    if (const char* previous = std::getenv("XDG_DATA_HOME"))
        m_previous = previous;
    ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
}

ScopedPlayerFolder::~ScopedPlayerFolder()
{
    // Unset before means unset again; an empty value would still be found by getenv.
    if (m_previous)
        ::setenv("XDG_DATA_HOME", m_previous->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

std::string ScopedPlayerFolder::Lists() const { return m_path + "/lijsten"; }

std::string ScopedPlayerFolder::List(const std::string& name) const { return Lists() + "/" + name; }

std::string ScopedPlayerFolder::InList(const std::string& name, const std::string& file) const
{
    return List(name) + "/" + file;
}
