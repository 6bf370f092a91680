// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's replacement on Windows: a file another program holds without sharing it is left
// whole with no new file beside it, a bare name in the current folder is replaced, and a path
// written with backslashes, as a Windows user types it, is split where Windows splits it.
#include "tools/place_tool/file_access.h"

#include "platform/files/wide_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/list_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <windows.h>
#undef ReplaceFile // Windows' own name for ReplaceFileA, not the tool's

namespace {

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

TEST(FileReplace, AFileAnotherProgramHoldsIsLeftWholeWithNoNewFileBeside)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", Bytes("oud"));
    const HANDLE other = ::CreateFileW(WideText(folder.Path("plaatsen.dat")).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    const std::string failure = ReplaceFile(folder.Path("plaatsen.dat"), "nieuw");
    ::CloseHandle(other);
    EXPECT_EQ(failure.rfind("kan \"" + folder.Path("plaatsen.dat") + "\" niet schrijven: ", 0), 0u) << failure;
    EXPECT_EQ(folder.Read("plaatsen.dat"), Bytes("oud"));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plaatsen.dat"});
}

TEST(FileReplace, ABareNameIsReplacedInTheCurrentFolder)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", Bytes("oud"));
    ScopedCurrentFolder here(folder.Path());
    EXPECT_EQ(ReplaceFile("plaatsen.dat", "nieuw"), "");
    EXPECT_EQ(folder.Read("plaatsen.dat"), Bytes("nieuw"));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plaatsen.dat"});
}

TEST(FileReplace, APathWithBackslashesIsReplacedInItsOwnFolder)
{
    EXPECT_EQ(FolderOf("C:\\lijsten\\groep7\\plaatsen.dat"), "C:\\lijsten\\groep7");
    EXPECT_EQ(FolderOf("C:/lijsten\\plaatsen.dat"), "C:/lijsten");
    EXPECT_EQ(PathBeside("C:\\lijsten\\plaatsen.dat", "kaartnedplaatsen.bmp"), "C:\\lijsten\\kaartnedplaatsen.bmp");
    TempFolder folder;
    std::string path = folder.Path("plaatsen.dat");
    std::replace(path.begin(), path.end(), '/', '\\');
    folder.Write("plaatsen.dat", {'o', 'u', 'd'});
    const KeptReplacement written = ReplaceFileKeepingOld(path, "nieuw");
    EXPECT_EQ(written.failure, "");
    EXPECT_EQ(folder.Read("plaatsen.dat"), (std::vector<unsigned char>{'n', 'i', 'e', 'u', 'w'}));
    EXPECT_EQ(folder.Read(OnlyKeptCopy(folder, "plaatsen.dat")), (std::vector<unsigned char>{'o', 'u', 'd'}));
    EXPECT_EQ(written.keptAs.rfind(path.substr(0, path.size() - 12), 0), 0u) << written.keptAs;
}
