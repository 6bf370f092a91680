// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file read loop on the seam's open, fstat, read and close.
#include "platform/whole_file.h"

#include "platform/system_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

WholeFile ReadEntireFile(const std::string& path)
{
    const SystemCalls& calls = ActiveSystemCalls();
    WholeFile file;
    const int fd = calls.Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0)
        return {WholeFileStatus::NotOpened, errno, {}};
    struct stat status {};
    if (calls.Stat(fd, &status) != 0)
        file = {WholeFileStatus::NotOpened, errno, {}};
    else if (S_ISDIR(status.st_mode))
        file = {WholeFileStatus::NotOpened, EISDIR, {}};
    else if (status.st_size > off_t(kLargestWholeFile))
        file.status = WholeFileStatus::TooLarge;
    else
        file.bytes.reserve(std::size_t(status.st_size));
    // A file may grow while it is read, and some report no size at all: the cap holds while reading.
    char chunk[65536];
    while (file.status == WholeFileStatus::Read) {
        const ssize_t got = calls.Read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            file = {WholeFileStatus::NotRead, errno, {}};
        else if (got == 0)
            break;
        else if (file.bytes.size() + std::size_t(got) > kLargestWholeFile)
            file.status = WholeFileStatus::TooLarge;
        else
            file.bytes.append(chunk, std::size_t(got));
    }
    // What was read is complete; a failing close of a file only read loses nothing.
    calls.Close(fd);
    if (file.status != WholeFileStatus::Read)
        file.bytes.clear();
    return file;
}
