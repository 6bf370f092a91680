// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file read loop on the seam's open, fstat, read and close.
#include "platform/files/whole_file.h"

#include "platform/files/system_calls.h"

WholeFile ReadEntireFile(const std::string& path)
{
    const SystemCalls& calls = ActiveSystemCalls();
    WholeFile file;
    const FileHandle handle = calls.Open(path.c_str(), FileAccess::Read, FileCreation::OpenExisting, 0);
    if (handle == kNoFile)
        return {WholeFileStatus::NotOpened, LastSystemError(), {}};
    FileFacts facts;
    if (!calls.Stat(handle, &facts))
        file = {WholeFileStatus::NotOpened, LastSystemError(), {}};
    else if (facts.folder)
        file.status = WholeFileStatus::Folder;
    else if (facts.size > kLargestWholeFile)
        file.status = WholeFileStatus::TooLarge;
    else
        file.bytes.reserve(std::size_t(facts.size));
    // A file may grow while it is read, and some report no size at all: the cap holds while reading.
    char chunk[65536];
    while (file.status == WholeFileStatus::Read) {
        const std::int64_t got = calls.Read(handle, chunk, sizeof chunk);
        if (got < 0 && IsInterruption(LastSystemError()))
            continue;
        if (got < 0)
            file = {WholeFileStatus::NotRead, LastSystemError(), {}};
        else if (got == 0)
            break;
        else if (file.bytes.size() + std::size_t(got) > kLargestWholeFile)
            file.status = WholeFileStatus::TooLarge;
        else
            file.bytes.append(chunk, std::size_t(got));
    }
    // What was read is complete; a failing close of a file only read loses nothing.
    calls.Close(handle);
    if (file.status != WholeFileStatus::Read)
        file.bytes.clear();
    return file;
}
