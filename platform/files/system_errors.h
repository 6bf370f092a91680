// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a system error number means, in the few kinds the record layer and the place tool tell
// apart; each system has its own numbers (system_errors_posix.cpp, system_errors_windows.cpp).
#pragma once

#include <string>

enum class SystemErrorKind {
    NotFound,         // no such file (on POSIX also when a folder of the path is missing)
    NoSuchFolder,     // a folder of the path is missing (Windows tells it apart)
    NotAFolder,       // a part of the path is a file where a folder should be
    BadName,          // a name too long, a loop of links, a character the system refuses
    TooManyOpenFiles, // the process or the system has no descriptor or handle left
    AccessDenied,     // the permissions, or a file marked read-only
    IsFolder,         // a folder where a file was asked for
    ReadOnly,         // a read-only file system or medium, a program being run
    DiskFull,         // no space, or the quota is used up
    Exists,           // a file is already there
    InUse,            // another process holds the file or a lock on it
    NoLocks,          // the file system keeps no locks (some network folders)
    Other,
};

SystemErrorKind KindOfSystemError(int error);

// The system's own words for an error, as its C library or Windows gives them.
std::string SystemErrorText(int error);
