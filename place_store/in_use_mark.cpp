// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes and ends the in-use mark on the seam's open, lock and close.
#include "place_store/in_use_mark.h"

#include "platform/files/system_errors.h"

#include <utility>

// Opens the file, locks that handle and keeps it in m_file only once both have succeeded, so
// Held() is true just while a lock was obtained. Either call is repeated when it was merely
// interrupted.
MarkOutcome InUseMark::Take(const std::string& path, FileLock lock)
{
    Release();
    const SystemCalls& calls = ActiveSystemCalls();
    FileHandle file;
    do
        file = calls.Open(path.c_str(), FileAccess::Read, FileCreation::OpenExisting, 0);
    while (file == kNoFile && IsInterruption(LastSystemError()));
    if (file == kNoFile) {
        m_error = LastSystemError();
        const SystemErrorKind kind = KindOfSystemError(m_error);
        const bool missing = kind == SystemErrorKind::NotFound || kind == SystemErrorKind::NoSuchFolder;
        return missing ? MarkOutcome::NoFile : MarkOutcome::NotOpened;
    }
    bool locked;
    do
        locked = calls.Lock(file, lock);
    while (!locked && IsInterruption(LastSystemError()));
    if (!locked) {
        // The error number is read before the handle is closed, since Close is itself a system
        // call and could replace it.
        m_error = LastSystemError();
        calls.Close(file);
        switch (KindOfSystemError(m_error)) {
        case SystemErrorKind::InUse: return MarkOutcome::Held;
        case SystemErrorKind::NoLocks: return MarkOutcome::NoLocks;
        default: return MarkOutcome::Failed;
        }
    }
    m_file = file;
    m_error = 0;
    return MarkOutcome::Taken;
}

void InUseMark::Release()
{
    // The exchange empties m_file before Close runs, so a second Release, such as the
    // destructor's, closes nothing twice.
    if (m_file != kNoFile)
        ActiveSystemCalls().Close(std::exchange(m_file, kNoFile));
}
