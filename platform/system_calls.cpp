// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The real POSIX calls and the switch that lets a test put fakes in their place.
#include "platform/system_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Passes each call straight to POSIX, result and errno untouched, and keeps one process-wide
// pointer to the table in force, which ScopedSystemCalls swaps and puts back.
int RealOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t RealReadAt(int fd, void* buffer, size_t count, off_t offset) { return ::pread(fd, buffer, count, offset); }
ssize_t RealWriteAt(int fd, const void* buffer, size_t count, off_t offset) { return ::pwrite(fd, buffer, count, offset); }
int RealSyncData(int fd) { return ::fdatasync(fd); }
int RealClose(int fd) { return ::close(fd); }
ssize_t RealRead(int fd, void* buffer, size_t count) { return ::read(fd, buffer, count); }
int RealStat(int fd, struct stat* status) { return ::fstat(fd, status); }

// Filled by position, so the order must follow the fields of SystemCalls; SyncData and Close share
// a type, and swapping them would still compile.
const SystemCalls kPosix{RealOpen, RealReadAt, RealWriteAt, RealSyncData, RealClose, RealRead, RealStat};
const SystemCalls* g_active = &kPosix;

} // namespace

const SystemCalls& PosixCalls() { return kPosix; }
const SystemCalls& ActiveSystemCalls() { return *g_active; }

// Keeps the address, not a copy: `calls` must outlive this object.
ScopedSystemCalls::ScopedSystemCalls(const SystemCalls& calls) : m_previous(g_active) { g_active = &calls; }
// Nested scopes must end in reverse order: with A, then B installed, ending B brings back A, and
// ending A the real calls.
ScopedSystemCalls::~ScopedSystemCalls() { g_active = m_previous; }
