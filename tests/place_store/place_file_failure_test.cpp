// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Each row of the error table raised by a real condition where the machine allows it, and
// what the table and the file on disk hold afterwards.
#include "place_store/place_file.h"

#include "tests/support/child_process.h"
#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

PlaceTable TableWith(const char* name, std::int32_t count)
{
    PlaceTable table;
    std::memset(&table, 0, sizeof table);
    StoreName(PlaceNameOf(table, 1), name);
    MarkerLeftOf(table, 1) = 600;
    table.PlaceCount = count;
    return table;
}

std::vector<unsigned char> Bytes(const PlaceTable& table)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&table);
    return {p, p + sizeof table};
}

// Runs `operation` and returns "code text" of the error it raised, or "none".
template <typename Operation>
std::string ErrorOf(Operation operation)
{
    try {
        operation();
    } catch (const InOutError& error) {
        return std::to_string(error.Code()) + " " + error.Text();
    }
    return "none";
}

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

TEST(PlaceFileFailure, PathsThatCannotBeFoundOrAreNoFile)
{
    TempFolder folder;
    fs::create_directory(folder.Path("plaatsen.dat"));
    fs::create_symlink(folder.Path("nowhere.dat"), folder.Path("link.dat"));
    PlaceTable table = TableWith("EDE", 1);
    const auto before = Bytes(table);

    PlaceFile missingFolder(folder.Path("gone/plaatsen.dat"));
    EXPECT_EQ(ErrorOf([&] { missingFolder.Load(table); }), "3 Invalid filename");
    EXPECT_EQ(ErrorOf([&] { missingFolder.OpenOrCreate(table); }), "3 Invalid filename");

    PlaceFile directory(folder.Path("plaatsen.dat"));
    EXPECT_EQ(ErrorOf([&] { directory.OpenOrCreate(table); }), "5 File access denied");
    EXPECT_TRUE(fs::is_directory(folder.Path("plaatsen.dat")));
    EXPECT_EQ(Bytes(table), before);

    // A dangling link is not followed to make a file somewhere else.
    PlaceFile dangling(folder.Path("link.dat"));
    EXPECT_EQ(ErrorOf([&] { dangling.OpenOrCreate(table); }), "17 I/O error 17");
    EXPECT_FALSE(folder.Exists("nowhere.dat"));
    EXPECT_EQ(ErrorOf([&] { dangling.Load(table); }), "2 File not found");
}

TEST(PlaceFileFailure, CloseAfterAFailedReopenIsCode103)
{
    TempFolder folder;
    PlaceTable table = TableWith("", 0);
    PlaceFile file(folder.Path("plaatsen.dat"));
    file.OpenOrCreate(table);
    file.Load(table);
    fs::remove(folder.Path("plaatsen.dat"));
    EXPECT_EQ(ErrorOf([&] { file.Load(table); }), "2 File not found");
    EXPECT_EQ(ErrorOf([&] { file.Close(); }), "103 I/O error 103");
    EXPECT_EQ(ErrorOf([&] { file.Close(); }), "103 I/O error 103");
}

TEST(PlaceFileFailure, FailedWritesAtSaveLeaveTheStoredRecord)
{
    struct Case {
        int error;
        std::string expected;
    } cases[] = {{0, "101 Disk full"}, {kPlantedDiskFull, "101 Disk full"},
                 {kPlantedIoError, std::to_string(kPlantedIoError) + " " + IoErrorText(kPlantedIoError)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "error " << c.error);
        TempFolder folder;
        const auto stored = Bytes(TableWith("ASSEN", 1));
        folder.Write("plaatsen.dat", stored);
        PlaceFile file(folder.Path("plaatsen.dat"));
        const PlaceTable edited = TableWith("ZWOLLE", 1);
        ScopedFault fault({.faults = {{Call::WriteAt, 1, c.error}}});
        EXPECT_EQ(ErrorOf([&] { file.Save(edited); }), c.expected);
        EXPECT_EQ(folder.Read("plaatsen.dat"), stored);
    }
}

TEST(PlaceFileFailure, CreateThatCannotWriteReportsItsStep)
{
    TempFolder folder;
    PlaceTable table = TableWith("", 0);
    PlaceFile file(folder.Path("plaatsen.dat"));
    ScopedFault fault({.faults = {{Call::WriteAt, 1, kPlantedDiskFull}}});
    EXPECT_EQ(ErrorOf([&] { file.OpenOrCreate(table); }), "101 Disk full");
    EXPECT_EQ(fault.Calls(Call::Close), 0) << "the create went on past its failed write";
}
