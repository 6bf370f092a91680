// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fake calls: count each call, fail the planned one, pass the rest to the real calls.
#include "tests/support/fault_calls.h"

#include <cerrno>
#include <cstddef>
#include <sys/stat.h>

namespace {

// Stands in for the system calls while a ScopedFault lives. A fake transfer first asks Interrupt,
// then Planned, and only then makes the real call with a size limited by Chunk; the other fakes
// skip the first and last of these. The fakes are plain functions with no object to hold state, so
// plan and counts are shared globals.
FaultPlan g_plan;
// Indexed by the value of Call, so it needs one slot for each enumerator.
int g_counts[7];
bool g_interrupted;
int g_error; // the errno of the fault that struck last

// True when this call is the planned failure; sets errno.
bool Planned(Call call)
{
    const int count = ++g_counts[static_cast<int>(call)];
    for (const Fault& fault : g_plan.faults) {
        if (fault.call == call && (fault.nth == 0 || fault.nth == count)) {
            g_error = fault.error;
            errno = fault.error;
            return true;
        }
    }
    return false;
}

size_t Chunk(size_t count) { return g_plan.chunk > 0 && count > size_t(g_plan.chunk) ? size_t(g_plan.chunk) : count; }

// Alternates between failing and passing, so a retry gets through. It runs before Planned, which
// leaves interrupted attempts out of the counts and of nth.
bool Interrupt()
{
    if (!g_plan.interrupt || g_interrupted) {
        g_interrupted = false;
        return false;
    }
    g_interrupted = true;
    errno = EINTR;
    return true;
}

int FakeOpen(const char* path, int flags, mode_t mode)
{
    if (Planned(Call::Open))
        return -1;
    return PosixCalls().Open(path, flags, mode);
}

ssize_t FakeReadAt(int fd, void* buffer, size_t count, off_t offset)
{
    if (Interrupt())
        return -1;
    if (Planned(Call::ReadAt))
        return g_error ? -1 : 0;
    return PosixCalls().ReadAt(fd, buffer, Chunk(count), offset);
}

ssize_t FakeWriteAt(int fd, const void* buffer, size_t count, off_t offset)
{
    if (Interrupt())
        return -1;
    if (Planned(Call::WriteAt))
        return g_error ? -1 : 0;
    return PosixCalls().WriteAt(fd, buffer, Chunk(count), offset);
}

int FakeSyncData(int fd)
{
    if (Planned(Call::SyncData))
        return -1;
    return PosixCalls().SyncData(fd);
}

int FakeClose(int fd)
{
    if (Planned(Call::Close)) {
        // The real close may overwrite errno, so the planned value is kept and put back.
        const int error = errno;
        PosixCalls().Close(fd); // the descriptor goes away, as a failed close leaves it
        errno = error;
        return -1;
    }
    return PosixCalls().Close(fd);
}

ssize_t FakeRead(int fd, void* buffer, size_t count)
{
    if (Interrupt())
        return -1;
    if (Planned(Call::Read))
        return g_error ? -1 : 0;
    return PosixCalls().Read(fd, buffer, Chunk(count));
}

int FakeStat(int fd, struct stat* status)
{
    if (Planned(Call::Stat))
        return -1;
    return PosixCalls().Stat(fd, status);
}

// The order matters: FakeSyncData and FakeClose have the same signature, so swapping them would
// still compile.
const SystemCalls kFakes{FakeOpen, FakeReadAt, FakeWriteAt, FakeSyncData, FakeClose, FakeRead, FakeStat};

} // namespace

ScopedFault::ScopedFault(const FaultPlan& plan)
{
    // Plan and counts are reset before the fakes go in.
    g_plan = plan;
    for (int& count : g_counts)
        count = 0;
    g_interrupted = false;
    m_calls = std::make_unique<ScopedSystemCalls>(kFakes);
}

ScopedFault::~ScopedFault() = default;

int ScopedFault::Calls(Call call) const { return g_counts[static_cast<int>(call)]; }
