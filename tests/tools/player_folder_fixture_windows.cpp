// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// LOCALAPPDATA points the tool at the test's folder; paths in it use Windows' own separator.
#include "tests/tools/player_folder_fixture.h"

#include "platform/files/wide_text.h"

#include <cstdlib>

ScopedPlayerFolder::ScopedPlayerFolder(const TempFolder& folder) : m_path(folder.Path() + "\\Vendrimo")
{
    if (const wchar_t* previous = ::_wgetenv(L"LOCALAPPDATA"))
        m_previous = NarrowText(previous);
    ::_wputenv_s(L"LOCALAPPDATA", WideText(folder.Path()).c_str());
}

ScopedPlayerFolder::~ScopedPlayerFolder()
{
    ::_wputenv_s(L"LOCALAPPDATA", m_previous ? WideText(*m_previous).c_str() : L"");
}

std::string ScopedPlayerFolder::Lists() const { return m_path + "\\lijsten"; }

std::string ScopedPlayerFolder::List(const std::string& name) const { return Lists() + "\\" + name; }

std::string ScopedPlayerFolder::InList(const std::string& name, const std::string& file) const
{
    return List(name) + "\\" + file;
}
