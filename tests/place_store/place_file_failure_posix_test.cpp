// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of the error table that POSIX's own conditions raise: a read-only file and a folder the
// user may not write to (for the user nobody, since root is denied nothing), a lowered limit of
// open files, and a dangling symbolic link where the file should be.
#include "tests/place_store/place_file_failure.h"

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// A folder that the unprivileged child can enter.
void OpenToAll(const TempFolder& folder) { fs::permissions(folder.Path(), fs::perms::all); }

} // namespace

TEST(PlaceFileFailure, ReadOnlyFileIsReportedAndKeptAtCreationAndAtEveryLoad)
{
    if (!CanRunAsNobody())
        GTEST_SKIP() << kNobodyNeedsRoot;
    TempFolder folder;
    OpenToAll(folder);
    const auto stored = Bytes(TableWith("ASSEN", 1));
    folder.Write("plaatsen.dat", stored);
    fs::permissions(folder.Path("plaatsen.dat"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string answer = RunInChild(ChildUser::Nobody, [&] {
        PlaceTable table = TableWith("EDE", 1);
        PlaceFile file(folder.Path("plaatsen.dat"));
        std::string seen = ErrorOf([&] { file.OpenOrCreate(table); });
        seen += " | " + ErrorOf([&] { file.Load(table); });
        seen += " | " + PlaceNameText(table, 1);
        return seen;
    });
    EXPECT_EQ(answer, "5 File access denied | 5 File access denied | EDE");
    EXPECT_EQ(folder.Read("plaatsen.dat"), stored);
}

TEST(PlaceFileFailure, FolderWhereTheFileCanNeitherBeOpenedNorCreated)
{
    if (!CanRunAsNobody())
        GTEST_SKIP() << kNobodyNeedsRoot;
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    const std::string answer = RunInChild(ChildUser::Nobody, [&] {
        PlaceTable table = TableWith("", 0);
        PlaceFile file(folder.Path("plaatsen.dat"));
        std::string seen = ErrorOf([&] { file.OpenOrCreate(table); });
        seen += " | " + ErrorOf([&] { file.Load(table); });
        seen += " | " + ErrorOf([&] { file.Close(); });
        return seen;
    });
    EXPECT_EQ(answer, "5 File access denied | 2 File not found | 103 I/O error 103");
    EXPECT_FALSE(folder.Exists("plaatsen.dat"));
}

TEST(PlaceFileFailure, TooManyOpenFiles)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", Bytes(TableWith("ASSEN", 1)));
    const std::string answer = RunInChild(ChildUser::Same, [&] {
        PlaceTable table = TableWith("EDE", 1);
        PlaceFile file(folder.Path("plaatsen.dat"));
        // The sanitizers' runtime opens files the first time it checks an exception's type;
        // let it do that before the limit leaves it none.
        (void)ErrorOf([] { throw InOutError(kFileNotFound); });
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = 3; // standard input, output and error use them all
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return std::string("setrlimit failed");
        return ErrorOf([&] { file.Load(table); }) + " | " + PlaceNameText(table, 1);
    });
    EXPECT_EQ(answer, "4 Too many open files | EDE");
}

TEST(PlaceFileFailure, ADanglingLinkIsNotFollowedToMakeAFileElsewhere)
{
    TempFolder folder;
    std::filesystem::create_symlink(folder.Path("nowhere.dat"), folder.Path("link.dat"));
    PlaceTable table = TableWith("EDE", 1);
    PlaceFile dangling(folder.Path("link.dat"));
    EXPECT_EQ(ErrorOf([&] { dangling.OpenOrCreate(table); }), "17 I/O error 17");
    EXPECT_FALSE(folder.Exists("nowhere.dat"));
    EXPECT_EQ(ErrorOf([&] { dangling.Load(table); }), "2 File not found");
}
