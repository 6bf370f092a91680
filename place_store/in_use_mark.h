// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The mark by which a running game tells the place tool that it holds a list: a lock on the
// place file through a handle of its own, which no read or write of the file ever meets.
#pragma once

#include "platform/files/system_calls.h"

#include <string>

enum class MarkOutcome {
    Taken,     // the file is marked for as long as the mark lives
    NoFile,    // there is no file to mark
    NotOpened, // the file is there but could not be opened (Error() says why)
    Held,      // another holder's mark conflicts with this one: a game holds the list
    NoLocks,   // the file system keeps no locks, so nothing can be seen of other holders
    Failed,    // the lock failed otherwise (Error() says why)
};

class InUseMark {
public:
    InUseMark() = default;
    ~InUseMark() { Release(); }
    InUseMark(const InUseMark&) = delete;
    InUseMark& operator=(const InUseMark&) = delete;

    // Opens `path` for reading and marks it, shared (a game: any number may play one list) or
    // exclusive (the tool, while it replaces the list), without waiting. A mark held is
    // released first.
    MarkOutcome Take(const std::string& path, FileLock lock);

    // Closes the handle, which ends the mark; nothing when none is held.
    void Release();

    bool Held() const { return m_file != kNoFile; }

    // The system's error number of the Take that did not mark the file.
    int Error() const { return m_error; }

private:
    FileHandle m_file = kNoFile;
    int m_error = 0;
};
