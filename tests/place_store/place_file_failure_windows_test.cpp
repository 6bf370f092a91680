// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of the error table that Windows' own conditions raise: a file marked read-only, which
// binds every user, and a file that another program holds without sharing it.
#include "tests/place_store/place_file_failure.h"

#include "platform/files/wide_text.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <windows.h>

namespace fs = std::filesystem;

// Puts the place file into two states that Windows itself refuses, read-only and held open without
// sharing, and checks the error raised by PlaceFile. The file stores ASSEN while the table in
// memory starts as EDE, so the name read afterwards tells whether a Load got through.
TEST(PlaceFileFailure, ReadOnlyFileIsReportedAndKeptAtCreationAndAtEveryLoad)
{
    TempFolder folder;
    const auto stored = Bytes(TableWith("ASSEN", 1));
    folder.Write("plaatsen.dat", stored);
    fs::permissions(folder.Path("plaatsen.dat"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::wstring path = WideText(folder.Path("plaatsen.dat"));
    // Confirms that dropping the write permissions set the Windows attribute, on which the rest of
    // the test depends.
    ASSERT_NE(::GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    // Wine run by root lets root write a read-only file, as Linux does.
    if (const HANDLE writer = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        writer != INVALID_HANDLE_VALUE) {
        ::CloseHandle(writer);
        // The skip leaves the test here, so the write permission is restored on this path as well;
        // Windows refuses to delete a file marked read-only.
        fs::permissions(folder.Path("plaatsen.dat"), fs::perms::owner_write, fs::perm_options::add);
        GTEST_SKIP() << "this system lets its user write a read-only file (Wine run by root)";
    }
    PlaceTable table = TableWith("EDE", 1);
    PlaceFile file(folder.Path("plaatsen.dat"));
    EXPECT_EQ(ErrorOf([&] { file.OpenOrCreate(table); }), "5 File access denied");
    EXPECT_EQ(ErrorOf([&] { file.Load(table); }), "5 File access denied");
    EXPECT_EQ(PlaceNameText(table, 1), "EDE");
    fs::permissions(folder.Path("plaatsen.dat"), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(folder.Read("plaatsen.dat"), stored);
}

TEST(PlaceFileFailure, AFileAnotherProgramHoldsUnsharedIsIoError32)
{
    TempFolder folder;
    const auto stored = Bytes(TableWith("ASSEN", 1));
    folder.Write("plaatsen.dat", stored);
    // A share mode of 0 makes every later open fail with a sharing violation, system error 32,
    // until this handle is closed.
    const HANDLE other = ::CreateFileW(WideText(folder.Path("plaatsen.dat")).c_str(), GENERIC_READ, 0, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    PlaceTable table = TableWith("EDE", 1);
    PlaceFile file(folder.Path("plaatsen.dat"));
    // Code 32 gets the general "I/O error" wording with its number, unlike code 5, which has a
    // text of its own.
    EXPECT_EQ(ErrorOf([&] { file.Load(table); }), "32 I/O error 32");
    EXPECT_EQ(PlaceNameText(table, 1), "EDE");
    ::CloseHandle(other);
    // The same PlaceFile object is used again, so a failed Load must not prevent a later one.
    EXPECT_EQ(ErrorOf([&] { file.Load(table); }), "none");
    EXPECT_EQ(PlaceNameText(table, 1), "ASSEN");
}
