// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Each row of the error table raised by a real condition where the machine allows it, and
// what the table and the file on disk hold afterwards.
#include "place_store/place_file.h"

#include "tests/place_store/place_file_failure.h"
#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// Drives PlaceFile into failures, by real paths that cannot work and by planted faults, and
// compares the "code text" that ErrorOf returns. Most cases then check what the failure left
// behind: the table in memory, the bytes on disk, or whether the file still counts as open. A
// ScopedFault acts only within its scope, so the set-up before it runs undisturbed.
TEST(PlaceFileFailure, PathsThatCannotBeFoundOrAreNoFile)
{
    TempFolder folder;
    // A folder takes the place file's name, so the path exists but cannot be opened as a file.
    fs::create_directory(folder.Path("plaatsen.dat"));
    PlaceTable table = TableWith("EDE", 1);
    const auto before = Bytes(table);

    // A missing folder gives code 3; a missing file in a folder that exists gives code 2, as in
    // the next test.
    PlaceFile missingFolder(folder.Path("gone/plaatsen.dat"));
    EXPECT_EQ(ErrorOf([&] { missingFolder.Load(table); }), "3 Invalid filename");
    EXPECT_EQ(ErrorOf([&] { missingFolder.OpenOrCreate(table); }), "3 Invalid filename");

    PlaceFile directory(folder.Path("plaatsen.dat"));
    EXPECT_EQ(ErrorOf([&] { directory.OpenOrCreate(table); }), "5 File access denied");
    EXPECT_TRUE(fs::is_directory(folder.Path("plaatsen.dat")));
    // One comparison covers all three failed calls, since none of them may touch the table.
    EXPECT_EQ(Bytes(table), before);
}

TEST(PlaceFileFailure, CloseAfterAFailedReopenIsCode103)
{
    TempFolder folder;
    PlaceTable table = TableWith("", 0);
    PlaceFile file(folder.Path("plaatsen.dat"));
    file.OpenOrCreate(table);
    file.Load(table);
    {
        // As when the file went away; Windows lets no one remove a file the game holds open.
        ScopedFault fault({.faults = {{Call::Open, 1, kPlantedNotFound}}});
        EXPECT_EQ(ErrorOf([&] { file.Load(table); }), "2 File not found");
    }
    // The failed reopen leaves nothing open, although the Load before it succeeded. A failed Close
    // changes nothing either, so the second gives the same error.
    EXPECT_EQ(ErrorOf([&] { file.Close(); }), "103 I/O error 103");
    EXPECT_EQ(ErrorOf([&] { file.Close(); }), "103 I/O error 103");
}

TEST(PlaceFileFailure, FailedWritesAtSaveLeaveTheStoredRecord)
{
    // A planted error of 0 must read as a full disk, just like kPlantedDiskFull; the I/O error
    // keeps its own number and text.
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
    // Counted while the PlaceFile is alive, so a close by its destructor is not included.
    EXPECT_EQ(fault.Calls(Call::Close), 0) << "the create went on past its failed write";
}
