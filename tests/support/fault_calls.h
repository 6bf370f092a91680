// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fake system calls for the seam of the record layer, the whole-file read and the place tool:
// real calls underneath, with planned faults, transfers cut into chunks, or interruptions.
#pragma once

#include "platform/files/system_calls.h"

#include <memory>
#include <vector>

enum class Call {
    Open, ReadAt, WriteAt, Close, SyncData, Read, Stat, StatPath, SetMode, Rename, Remove, SyncFolder, Lock,
    MakeFolder, RemoveFolder, ListFolder,
};
inline constexpr int kCallKinds = 16;

struct Fault {
    Call call = Call::Open;
    int nth = 1;   // which call of that kind fails (1 = the first); 0: every one
    int error = 0; // the system's error number it fails with; 0 with a transfer: it moves 0 bytes instead
};

struct FaultPlan {
    std::vector<Fault> faults; // each call fails by the first fault that names it
    int chunk = 0;             // at most this many bytes per read or write (0: as asked)
    bool interrupt = false;    // every first attempt of a transfer is interrupted (POSIX only)
};

// Puts the plan in force for this object's life. Only one may live at a time.
class ScopedFault {
public:
    explicit ScopedFault(const FaultPlan& plan);
    ~ScopedFault();
    ScopedFault(const ScopedFault&) = delete;
    ScopedFault& operator=(const ScopedFault&) = delete;

    // How many calls of that kind were made while the plan was in force.
    int Calls(Call call) const;

private:
    std::unique_ptr<ScopedSystemCalls> m_calls;
};
