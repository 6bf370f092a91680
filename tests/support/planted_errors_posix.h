// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX's numbers of the planted errors (planted_errors.h).
#pragma once

#include <cerrno>

inline constexpr int kPlantedNotFound = ENOENT;
inline constexpr int kPlantedAccessDenied = EACCES;
inline constexpr int kPlantedTooManyOpenFiles = EMFILE;
inline constexpr int kPlantedDiskFull = ENOSPC;
inline constexpr int kPlantedExists = EEXIST;
inline constexpr int kPlantedIoError = EIO;       // 5, which the table also has as a code of its own
inline constexpr int kPlantedUnknown = EOVERFLOW; // one the table has no row for
inline constexpr int kPlantedInterruption = EINTR;
inline constexpr int kPlantedNoLocks = ENOLCK;   // a file system that keeps no locks
inline constexpr int kPlantedLockHeld = EWOULDBLOCK;
inline constexpr bool kCallsCanBeInterrupted = true;
