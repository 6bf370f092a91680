// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' error numbers on the rows of the error table, for opens and for transfers: the table's
// own codes are Windows' numbers, and every other number is shown as it is.
#include "platform/files/record_file.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(RecordFile, OpenErrorsMapOntoTheirRows)
{
    struct Case {
        DWORD error;
        int code;
        const char* text;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, 2, "File not found"},
        {ERROR_PATH_NOT_FOUND, 3, "Invalid filename"},
        {ERROR_INVALID_NAME, 3, "Invalid filename"},
        {ERROR_TOO_MANY_OPEN_FILES, 4, "Too many open files"},
        {ERROR_ACCESS_DENIED, 5, "File access denied"},
        {ERROR_WRITE_PROTECT, 5, "File access denied"},
        {ERROR_SHARING_VIOLATION, 32, "I/O error 32"},
        {ERROR_LOCK_VIOLATION, 33, "I/O error 33"},
        {ERROR_NOT_READY, 21, "I/O error 21"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenFailure("plaatsen.dat", int(c.error)).Code(), c.code) << c.error;
        EXPECT_EQ(OpenFailure("plaatsen.dat", int(c.error)).Text(), c.text) << c.error;
    }
}

TEST(RecordFile, TransferErrorsMapOntoTheirRows)
{
    struct Case {
        DWORD error;
        int code;
        const char* text;
    } cases[] = {
        {ERROR_DISK_FULL, 101, "Disk full"},
        {ERROR_HANDLE_DISK_FULL, 101, "Disk full"},
        {ERROR_ACCESS_DENIED, 5, "File access denied"},
        {ERROR_LOCK_VIOLATION, 33, "I/O error 33"},
        {ERROR_IO_DEVICE, 1117, "I/O error 1117"},
        {ERROR_FILE_NOT_FOUND, 2, "I/O error 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TransferFailure(int(c.error)).Code(), c.code) << c.error;
        EXPECT_EQ(TransferFailure(int(c.error)).Text(), c.text) << c.error;
    }
}
