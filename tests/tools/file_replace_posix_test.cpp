// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's replacement of a file keeps what POSIX keeps of it: its permissions, and a link to it.
#include "tools/place_tool/file_access.h"

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(PlaceTool, ReplacingKeepsPermissionsAndWritesThroughALink)
{
    TempFolder folder;
    folder.Write("echt.dat", {1, 2, 3});
    ::chmod(folder.Path("echt.dat").c_str(), 0640);
    std::filesystem::create_symlink(folder.Path("echt.dat"), folder.Path("link.dat"));
    EXPECT_EQ(ReplaceFile(folder.Path("link.dat"), "nieuw"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.dat")));
    EXPECT_EQ(folder.Read("echt.dat"), (std::vector<unsigned char>{'n', 'i', 'e', 'u', 'w'}));
    struct stat info {};
    ::stat(folder.Path("echt.dat").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}
