// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fake calls: count each call, fail the planned one, pass the rest to the real calls.
#include "tests/support/fault_calls.h"

#include "tests/support/planted_errors.h"

#include <cstddef>

namespace {

// Stands between the code under test and the system: ScopedFault loads a plan, clears the counts
// and installs kFakes, and each fake asks Planned whether to fail or go on to Real(). Transfers
// also pass through Interrupt and Chunk. The state is global because the fakes are plain functions
// with no object to hold it.
FaultPlan g_plan;
int g_counts[kCallKinds];
bool g_interrupted;
int g_error; // the error number of the fault that struck last

const SystemCalls& Real() { return SystemCallsOfTheSystem(); }

// True when this call is the planned failure; sets the system's error number.
bool Planned(Call call)
{
    // Counted before the faults are looked at, so nth = 1 meets the first call. Calls that fail by
    // plan count too.
    const int count = ++g_counts[static_cast<int>(call)];
    for (const Fault& fault : g_plan.faults) {
        if (fault.call == call && (fault.nth == 0 || fault.nth == count)) {
            // Kept for the transfers, which must tell an error (-1) from a transfer of nothing
            // (0), and for FakeClose.
            g_error = fault.error;
            SetLastSystemError(fault.error);
            return true;
        }
    }
    return false;
}

std::size_t Chunk(std::size_t count)
{
    return g_plan.chunk > 0 && count > std::size_t(g_plan.chunk) ? std::size_t(g_plan.chunk) : count;
}

// Alternates: one attempt is interrupted, the next goes through. ReadAt, WriteAt and Read share
// the one flag.
bool Interrupt()
{
    if (!g_plan.interrupt || g_interrupted) {
        g_interrupted = false;
        return false;
    }
    g_interrupted = true;
    SetLastSystemError(kPlantedInterruption);
    return true;
}

FileHandle FakeOpen(const char* path, FileAccess access, FileCreation creation, unsigned mode)
{
    if (Planned(Call::Open))
        return kNoFile;
    return Real().Open(path, access, creation, mode);
}

std::int64_t FakeReadAt(FileHandle file, void* buffer, std::size_t count, std::uint64_t offset)
{
    // Comes before Planned, so an interrupted attempt neither counts nor uses up a fault's nth.
    if (Interrupt())
        return -1;
    if (Planned(Call::ReadAt))
        return g_error ? -1 : 0;
    return Real().ReadAt(file, buffer, Chunk(count), offset);
}

std::int64_t FakeWriteAt(FileHandle file, const void* buffer, std::size_t count, std::uint64_t offset)
{
    if (Interrupt())
        return -1;
    if (Planned(Call::WriteAt))
        return g_error ? -1 : 0;
    return Real().WriteAt(file, buffer, Chunk(count), offset);
}

// The && stops at a planned failure, so the real call is not made.
bool FakeSyncData(FileHandle file) { return !Planned(Call::SyncData) && Real().SyncData(file); }

bool FakeClose(FileHandle file)
{
    if (Planned(Call::Close)) {
        Real().Close(file); // the file is closed all the same, as a failed close leaves it
        // Set again, because the real close may have changed the error number.
        SetLastSystemError(g_error);
        return false;
    }
    return Real().Close(file);
}

std::int64_t FakeRead(FileHandle file, void* buffer, std::size_t count)
{
    if (Interrupt())
        return -1;
    if (Planned(Call::Read))
        return g_error ? -1 : 0;
    return Real().Read(file, buffer, Chunk(count));
}

bool FakeStat(FileHandle file, FileFacts* facts) { return !Planned(Call::Stat) && Real().Stat(file, facts); }
bool FakeStatPath(const char* path, FileFacts* facts) { return !Planned(Call::StatPath) && Real().StatPath(path, facts); }
bool FakeSetMode(FileHandle file, unsigned mode) { return !Planned(Call::SetMode) && Real().SetMode(file, mode); }
bool FakeRename(const char* from, const char* to) { return !Planned(Call::Rename) && Real().Rename(from, to); }
bool FakeRemove(const char* path) { return !Planned(Call::Remove) && Real().Remove(path); }
bool FakeSyncFolder(const char* path) { return !Planned(Call::SyncFolder) && Real().SyncFolder(path); }
bool FakeLock(FileHandle file, FileLock lock) { return !Planned(Call::Lock) && Real().Lock(file, lock); }
bool FakeMakeFolder(const char* path) { return !Planned(Call::MakeFolder) && Real().MakeFolder(path); }
bool FakeRemoveFolder(const char* path) { return !Planned(Call::RemoveFolder) && Real().RemoveFolder(path); }
bool FakeListFolder(const char* path, std::vector<std::string>* names)
{
    return !Planned(Call::ListFolder) && Real().ListFolder(path, names);
}

// Listed by position. FakeRemove, FakeSyncFolder, FakeMakeFolder and FakeRemoveFolder have the
// same signature, so swapping two of them would still compile.
const SystemCalls kFakes{FakeOpen,     FakeReadAt,  FakeWriteAt, FakeSyncData, FakeClose,      FakeRead, FakeStat,
                         FakeStatPath, FakeSetMode, FakeRename,  FakeRemove,   FakeSyncFolder, FakeLock, FakeMakeFolder,
                         FakeRemoveFolder, FakeListFolder};

} // namespace

ScopedFault::ScopedFault(const FaultPlan& plan)
{
    g_plan = plan;
    for (int& count : g_counts)
        count = 0;
    g_interrupted = false;
    // Installed last, so the first call through the fakes finds the new plan and zero counts.
    m_calls = std::make_unique<ScopedSystemCalls>(kFakes);
}

// Frees m_calls but leaves the plan and the counts, which the next ScopedFault overwrites.
ScopedFault::~ScopedFault() = default;

int ScopedFault::Calls(Call call) const { return g_counts[static_cast<int>(call)]; }
