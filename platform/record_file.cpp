// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-record file operations with the I/O codes and texts of the platform's error table.
#include "platform/record_file.h"

#include "platform/platform_error.h"
#include "platform/system_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

namespace {

// True when the folder that would hold `path` exists, so a missing file is not a missing path.
bool FolderOfPathExists(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return true;
    // A slash at index 0 would leave an empty folder name, so the root is named outright: "/a.dat"
    // gives "/", "saves/a.dat" gives "saves".
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

// Handles the errors peculiar to opening and passes the rest on, so EACCES still becomes code 5
// and ENOSPC code 101 through TransferFailure.
InOutError OpenFailure(const std::string& path, int error)
{
    switch (error) {
    // ENOENT stands for a missing file and a missing folder alike; only the extra look at the
    // folder tells code 2 from code 3.
    case ENOENT: return InOutError(FolderOfPathExists(path) ? kFileNotFound : kInvalidFilename);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return InOutError(kInvalidFilename);
    case EMFILE:
    case ENFILE: return InOutError(kTooManyOpenFiles);
    case EISDIR:
    case EROFS:
    case ETXTBSY: return InOutError(kFileAccessDenied);
    default: return TransferFailure(error);
    }
}

InOutError TransferFailure(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return InOutError(kDiskFull);
    case EACCES:
    case EPERM: return InOutError(kFileAccessDenied);
    default: return InOutError::SystemError(error);
    }
}

RecordFile::RecordFile(std::size_t recordSize) : m_recordSize(recordSize) {}

RecordFile::~RecordFile()
{
    // Calls the system directly, because Close raises by default and an exception leaving a
    // destructor ends the program. The result is dropped.
    if (IsOpen())
        ActiveSystemCalls().Close(m_fd);
}

// Only the next open uses the name; a file already open stays open under its old one.
void RecordFile::Bind(std::string name) { m_name = std::move(name); }

std::optional<InOutError> RecordFile::TakeStatus()
{
    return std::exchange(m_status, std::nullopt);
}

void RecordFile::Fail(const InOutError& failure, OnFailure onFailure)
{
    // With Record this returns normally, so callers must leave their operation themselves. A later
    // failure replaces one not yet taken.
    if (onFailure == OnFailure::Raise)
        throw failure;
    m_status = failure;
}

std::optional<InOutError> RecordFile::OpenWith(int flags)
{
    // Without this the old descriptor would be overwritten below and leak. Close resets m_fd even
    // when it fails, so a failed open leaves the file closed.
    if (IsOpen())
        Close(OnFailure::Record);
    int fd;
    do
        fd = ActiveSystemCalls().Open(m_name.c_str(), flags | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return OpenFailure(m_name, errno);
    m_fd = fd;
    return std::nullopt;
}

void RecordFile::OpenExisting(OnFailure onFailure)
{
    if (const auto failure = OpenWith(O_RDWR))
        Fail(*failure, onFailure);
}

void RecordFile::Create(IfExists ifExists, OnFailure onFailure)
{
    // O_EXCL makes the check and the creation one step. An existing file then fails with EEXIST,
    // which has no row and is reported by its system number.
    const int flags = O_RDWR | O_CREAT | (ifExists == IfExists::Truncate ? O_TRUNC : O_EXCL);
    if (const auto failure = OpenWith(flags))
        Fail(*failure, onFailure);
}

void RecordFile::Read(void* record, OnFailure onFailure)
{
    if (!IsOpen())
        return Fail(InOutError(kFileNotOpen), onFailure);
    auto* bytes = static_cast<unsigned char*>(record);
    std::size_t done = 0;
    while (done < m_recordSize) {
        // A call may deliver less than asked: if 60 of 100 bytes arrive, the next asks for 40 at
        // offset 60.
        const ssize_t got = ActiveSystemCalls().ReadAt(m_fd, bytes + done, m_recordSize - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Fail(TransferFailure(errno), onFailure);
        // Zero means the end of the file; going on would loop forever. Bytes that did arrive stay
        // in the caller's record.
        if (got == 0)
            return Fail(InOutError(kReadBeyondEndOfFile), onFailure);
        done += static_cast<std::size_t>(got);
    }
}

void RecordFile::Write(const void* record, OnFailure onFailure)
{
    if (!IsOpen())
        return Fail(InOutError(kFileNotOpen), onFailure);
    const auto* bytes = static_cast<const unsigned char*>(record);
    std::size_t done = 0;
    while (done < m_recordSize) {
        const ssize_t put = ActiveSystemCalls().WriteAt(m_fd, bytes + done, m_recordSize - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return Fail(TransferFailure(errno), onFailure);
        // No progress and no errno to report, so it counts as a full disk instead of looping.
        // Parts written earlier stay in the file.
        if (put == 0)
            return Fail(InOutError(kDiskFull), onFailure);
        done += static_cast<std::size_t>(put);
    }
}

void RecordFile::Flush(OnFailure onFailure)
{
    if (!IsOpen())
        return Fail(InOutError(kFileNotOpen), onFailure);
    int result;
    do
        result = ActiveSystemCalls().SyncData(m_fd);
    while (result != 0 && errno == EINTR);
    // EINVAL: a special file that keeps nothing to synchronise; the write itself went through.
    if (result != 0 && errno != EINVAL)
        Fail(TransferFailure(errno), onFailure);
}

void RecordFile::Close(OnFailure onFailure)
{
    if (!IsOpen())
        return Fail(InOutError(kFileNotOpen), onFailure);
    const int fd = m_fd;
    m_fd = -1; // the descriptor is gone whatever close reports
    // An interrupted close is not repeated: the number may already belong to another open file,
    // which a second close would shut.
    if (ActiveSystemCalls().Close(fd) != 0 && errno != EINTR)
        Fail(TransferFailure(errno), onFailure);
}
