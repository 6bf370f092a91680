// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' side of the tool's replacement: a path written with backslashes, as a Windows user
// types it, is split into its folder and name where Windows splits it.
#include "tools/place_tool/file_access.h"

#include "tests/support/temp_folder.h"
#include "tests/tools/list_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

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
