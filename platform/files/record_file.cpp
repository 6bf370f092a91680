// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-record file operations with the I/O codes and texts of the platform's error table.
#include "platform/files/record_file.h"

#include "platform/files/platform_error.h"
#include "platform/files/system_calls.h"
#include "platform/files/system_errors.h"

#include <utility>

namespace {

// True when the folder that would hold `path` exists, so a missing file is not a missing path.
bool FolderOfPathExists(const std::string& path)
{
    // For "a/b/c.dat" the last slash is at 3, which makes the folder "a/b".
    const auto slash = path.find_last_of('/');
    // A bare name lies in the current folder, which is taken to exist.
    if (slash == std::string::npos)
        return true;
    // In "/c.dat" the slash is at 0 and the part before it is empty, so the root has to be named
    // outright.
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    FileFacts facts;
    return ActiveSystemCalls().StatPath(folder.c_str(), &facts) && facts.folder;
}

} // namespace

// The error number comes in as an argument because the StatPath behind FolderOfPathExists can
// replace the system's last error.
InOutError OpenFailure(const std::string& path, int error)
{
    switch (KindOfSystemError(error)) {
    // The system may report a missing file and a missing folder alike: "new/x.dat" gives code 2
    // when "new" exists and code 3 when it does not.
    case SystemErrorKind::NotFound: return InOutError(FolderOfPathExists(path) ? kFileNotFound : kInvalidFilename);
    case SystemErrorKind::NoSuchFolder:
    case SystemErrorKind::NotAFolder:
    case SystemErrorKind::BadName: return InOutError(kInvalidFilename);
    case SystemErrorKind::TooManyOpenFiles: return InOutError(kTooManyOpenFiles);
    case SystemErrorKind::IsFolder:
    case SystemErrorKind::ReadOnly: return InOutError(kFileAccessDenied);
    default: return TransferFailure(error);
    }
}

InOutError TransferFailure(int error)
{
    switch (KindOfSystemError(error)) {
    case SystemErrorKind::DiskFull: return InOutError(kDiskFull);
    case SystemErrorKind::AccessDenied: return InOutError(kFileAccessDenied);
    default: return InOutError::SystemError(error);
    }
}

RecordFile::RecordFile(std::size_t recordSize) : m_recordSize(recordSize) {}

// Calls the system's close directly and drops its result, since Close could raise and a destructor
// must not.
RecordFile::~RecordFile()
{
    if (IsOpen())
        ActiveSystemCalls().Close(m_file);
}

void RecordFile::Bind(std::string name) { m_name = std::move(name); }

std::optional<InOutError> RecordFile::TakeStatus()
{
    return std::exchange(m_status, std::nullopt);
}

// Raising leaves an earlier recorded status in place; recording replaces it. Successful operations
// do not clear it, so a caller that records should take the status after each step.
void RecordFile::Fail(const InOutError& failure, OnFailure onFailure)
{
    if (onFailure == OnFailure::Raise)
        throw failure;
    m_status = failure;
}

// Returns the failure instead of applying OnFailure, which leaves that to the two callers. m_file
// is set only on success, so after a failed open the object is closed, even if it held an open
// file before.
std::optional<InOutError> RecordFile::OpenWith(FileCreation creation)
{
    if (IsOpen())
        Close(OnFailure::Record);
    FileHandle file;
    do
        file = ActiveSystemCalls().Open(m_name.c_str(), FileAccess::ReadWrite, creation, 0666);
    while (file == kNoFile && IsInterruption(LastSystemError()));
    if (file == kNoFile)
        return OpenFailure(m_name, LastSystemError());
    m_file = file;
    return std::nullopt;
}

void RecordFile::OpenExisting(OnFailure onFailure)
{
    if (const auto failure = OpenWith(FileCreation::OpenExisting))
        Fail(*failure, onFailure);
}

void RecordFile::Create(IfExists ifExists, OnFailure onFailure)
{
    const FileCreation creation = ifExists == IfExists::Truncate ? FileCreation::CreateOrEmpty : FileCreation::CreateNew;
    if (const auto failure = OpenWith(creation))
        Fail(*failure, onFailure);
}

void RecordFile::Read(void* record, OnFailure onFailure)
{
    if (!IsOpen())
        return Fail(InOutError(kFileNotOpen), onFailure);
    // A transfer may move fewer bytes than asked. With a record of 100 bytes and 60 read, the next
    // call asks for 40 at offset 60; done serves as buffer position and file offset alike because
    // record 0 starts at byte 0. After a failure the bytes already read stay in the buffer.
    auto* bytes = static_cast<unsigned char*>(record);
    std::size_t done = 0;
    while (done < m_recordSize) {
        const std::int64_t got = ActiveSystemCalls().ReadAt(m_file, bytes + done, m_recordSize - done, done);
        if (got < 0 && IsInterruption(LastSystemError()))
            continue;
        if (got < 0)
            return Fail(TransferFailure(LastSystemError()), onFailure);
        // Without this return a file shorter than the record would keep the loop running forever,
        // as done would no longer grow.
        if (got == 0)
            return Fail(InOutError(kReadBeyondEndOfFile), onFailure);
        done += static_cast<std::size_t>(got);
    }
}

// Advances like Read; a failure part way leaves the bytes already written in the file.
void RecordFile::Write(const void* record, OnFailure onFailure)
{
    if (!IsOpen())
        return Fail(InOutError(kFileNotOpen), onFailure);
    const auto* bytes = static_cast<const unsigned char*>(record);
    std::size_t done = 0;
    while (done < m_recordSize) {
        const std::int64_t put = ActiveSystemCalls().WriteAt(m_file, bytes + done, m_recordSize - done, done);
        if (put < 0 && IsInterruption(LastSystemError()))
            continue;
        if (put < 0)
            return Fail(TransferFailure(LastSystemError()), onFailure);
        // No error number belongs to a write that moves nothing, so it is reported as a full disk,
        // which also ends the loop.
        if (put == 0)
            return Fail(InOutError(kDiskFull), onFailure);
        done += static_cast<std::size_t>(put);
    }
}

void RecordFile::Flush(OnFailure onFailure)
{
    if (!IsOpen())
        return Fail(InOutError(kFileNotOpen), onFailure);
    bool synced;
    do
        synced = ActiveSystemCalls().SyncData(m_file);
    while (!synced && IsInterruption(LastSystemError()));
    if (!synced)
        Fail(TransferFailure(LastSystemError()), onFailure);
}

void RecordFile::Close(OnFailure onFailure)
{
    if (!IsOpen())
        return Fail(InOutError(kFileNotOpen), onFailure);
    // Clearing m_file before the call keeps the destructor from closing the same handle again when
    // Fail raises.
    const FileHandle file = std::exchange(m_file, kNoFile); // the file is closed whatever close reports
    // An interrupted close counts as done and is not repeated, unlike the other calls: the number
    // may already belong to another open file.
    if (!ActiveSystemCalls().Close(file) && !IsInterruption(LastSystemError()))
        Fail(TransferFailure(LastSystemError()), onFailure);
}
