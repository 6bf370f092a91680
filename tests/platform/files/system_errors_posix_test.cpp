// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX's error numbers on the rows of the error table, for opens and for transfers.
#include "platform/files/record_file.h"

#include "tests/support/temp_folder.h"

#include <cerrno>
#include <gtest/gtest.h>

// Errno values go straight into OpenFailure and TransferFailure, with no failing system call
// needed, and the results are compared with tables. The kind of operation decides the row: EROFS
// is "File access denied" for an open but "I/O error 30" for a transfer. For an open that gives
// ENOENT the path counts too, since a missing folder and a missing file read differently.
TEST(RecordFile, OpenErrorsMapOntoTheirRows)
{
    struct Case {
        int error;
        const char* text;
    } cases[] = {
        {ENOENT, "File not found"},      {ENOTDIR, "Invalid filename"},   {ENAMETOOLONG, "Invalid filename"},
        {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"}, {EACCES, "File access denied"},
        {EPERM, "File access denied"},   {EISDIR, "File access denied"},  {EROFS, "File access denied"},
        {ESRCH, "I/O error 3"},          {EOVERFLOW, "I/O error 75"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenFailure("plaatsen.dat", c.error).Text(), c.text) << c.error;
    EXPECT_EQ(OpenFailure("/no/such/folder/plaatsen.dat", ENOENT).Text(), "Invalid filename");
    EXPECT_EQ(OpenFailure("/vendrimo-no-such-file.dat", ENOENT).Text(), "File not found") << "a file in the root folder";
    TempFolder folder;
    folder.Write("plain", {});
    // The error passed is ENOENT, not ENOTDIR, so the text depends on finding that "plain" is no
    // folder.
    EXPECT_EQ(OpenFailure(folder.Path("plain") + "/plaatsen.dat", ENOENT).Text(), "Invalid filename")
        << "a file where the folder should be";
}

TEST(RecordFile, TransferErrorsMapOntoTheirRows)
{
    struct Case {
        int error;
        int code;
        const char* text;
    } cases[] = {
        {ENOSPC, 101, "Disk full"},  {EDQUOT, 101, "Disk full"},    {EACCES, 5, "File access denied"},
        {EPERM, 5, "File access denied"}, {EIO, 5, "I/O error 5"}, {EFBIG, 27, "I/O error 27"},
        {ENOENT, 2, "I/O error 2"},  {EROFS, 30, "I/O error 30"},
    };
    for (const Case& c : cases) {
        // The code alone is not enough: EACCES and EIO both give 5, and only the text tells them
        // apart.
        EXPECT_EQ(TransferFailure(c.error).Code(), c.code) << c.error;
        EXPECT_EQ(TransferFailure(c.error).Text(), c.text) << c.error;
    }
}
