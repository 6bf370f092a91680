// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' numbers of the planted errors (planted_errors.h), as GetLastError gives them.
#pragma once

inline constexpr int kPlantedNotFound = 2;         // ERROR_FILE_NOT_FOUND
inline constexpr int kPlantedAccessDenied = 5;     // ERROR_ACCESS_DENIED
inline constexpr int kPlantedTooManyOpenFiles = 4; // ERROR_TOO_MANY_OPEN_FILES
inline constexpr int kPlantedDiskFull = 112;       // ERROR_DISK_FULL
inline constexpr int kPlantedExists = 80;          // ERROR_FILE_EXISTS
inline constexpr int kPlantedIoError = 1117;       // ERROR_IO_DEVICE
inline constexpr int kPlantedUnknown = 32;         // ERROR_SHARING_VIOLATION: another process holds the file
inline constexpr int kPlantedInterruption = 0;     // Windows calls are never interrupted
inline constexpr int kPlantedNoLocks = 50;         // ERROR_NOT_SUPPORTED: a file system that keeps no locks
inline constexpr int kPlantedLockHeld = 33;        // ERROR_LOCK_VIOLATION
inline constexpr bool kCallsCanBeInterrupted = false;
