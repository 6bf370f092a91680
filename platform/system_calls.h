// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX calls the record layer and the whole-file read make, behind a seam that tests can
// replace to inject faults.
#pragma once

#include <sys/types.h>

struct stat;

struct SystemCalls {
    int (*Open)(const char* path, int flags, mode_t mode);
    ssize_t (*ReadAt)(int fd, void* buffer, size_t count, off_t offset);
    ssize_t (*WriteAt)(int fd, const void* buffer, size_t count, off_t offset);
    int (*SyncData)(int fd); // fdatasync: the written data on the device
    int (*Close)(int fd);
    ssize_t (*Read)(int fd, void* buffer, size_t count); // read: from the file's own position
    int (*Stat)(int fd, struct stat* status);             // fstat
};

// The real calls.
const SystemCalls& PosixCalls();

// The calls in force: the real ones unless a test installed others.
const SystemCalls& ActiveSystemCalls();

// Installs `calls` for as long as this object lives (tests only), then puts the previous back.
class ScopedSystemCalls {
public:
    explicit ScopedSystemCalls(const SystemCalls& calls);
    ~ScopedSystemCalls();
    ScopedSystemCalls(const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

private:
    const SystemCalls* m_previous;
};
