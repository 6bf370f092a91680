// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// snelkoppeling on Windows: a shortcut "Vendrimo – NAAM.lnk" to the game beside the tool, which
// starts it in the list's folder, read back through the Shell as Explorer reads it.
#include "tools/place_tool/menu_shortcut.h"

#include "platform/files/wide_text.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>

namespace {

struct ShortcutFacts {
    std::string target;
    std::string folder;
};

// What the shortcut at `path` starts, and where.
ShortcutFacts ReadShortcut(const std::string& path)
{
    ShortcutFacts facts;
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(WideText(path).c_str(), STGM_READ))) {
        wchar_t text[MAX_PATH * 2] = {};
        if (SUCCEEDED(link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH)))
            facts.target = NarrowText(text);
        if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH * 2)))
            facts.folder = NarrowText(text);
    }
    if (file)
        file->Release();
    if (link)
        link->Release();
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return facts;
}

std::string Backslashed(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

} // namespace

TEST(MenuShortcut, EachListGetsAStartMenuShortcutToTheGameInTheListsFolder)
{
    TempFolder menu;
    TempFolder programs;
    TempFolder list;
    programs.Write("vendrimo.exe", {'M', 'Z'});
    const ShortcutPlaces places{menu.Path("Programs"), programs.Path("vendrimo.exe"), {}};
    const WrittenShortcut written = WriteMenuShortcut(places, "groep 7", list.Path());
    ASSERT_EQ(written.failure, "");
    EXPECT_EQ(written.path, menu.Path("Programs") + "\\Vendrimo \u2013 groep 7.lnk");
    const ShortcutFacts facts = ReadShortcut(written.path);
    EXPECT_EQ(facts.target, Backslashed(programs.Path("vendrimo.exe")));
    EXPECT_EQ(facts.folder, Backslashed(list.Path()));
    // Made again, it replaces the one there, and leaves nothing else beside it.
    EXPECT_EQ(WriteMenuShortcut(places, "groep 7", list.Path()).failure, "");
    TempFolder other;
    EXPECT_EQ(WriteMenuShortcut(places, "groep 8", other.Path()).failure, "");
    EXPECT_EQ(ReadShortcut(written.path).folder, Backslashed(list.Path()));
    EXPECT_EQ(ReadShortcut(menu.Path("Programs") + "\\Vendrimo \u2013 groep 8.lnk").folder, Backslashed(other.Path()));
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(WideText(menu.Path("Programs") + "\\*.lnk").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    do
        names.push_back(NarrowText(found.cFileName));
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Vendrimo \u2013 groep 7.lnk", "Vendrimo \u2013 groep 8.lnk"}));
}

TEST(MenuShortcut, AToolWithoutTheGameBesideItMakesNoShortcut)
{
    // The tests' program lies in the build's tests folder, where no vendrimo.exe is.
    const ShortcutPlaces places = ShortcutPlacesOfTheSystem();
    EXPECT_EQ(places.failure.rfind("vendrimo.exe staat niet naast vendrimo-plaatsen.exe in \"", 0), 0u) << places.failure;
}
