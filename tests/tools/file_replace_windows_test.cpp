// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's replacement on Windows: a file another program holds without sharing it is left
// whole with no new file beside it, and a bare name in the current folder is replaced.
#include "tools/place_tool/file_access.h"

#include "platform/wide_text.h"
#include "tests/support/temp_folder.h"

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
