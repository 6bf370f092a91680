// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A file of fixed-size records on the system's own calls, always read and written as record 0.
#pragma once

#include "platform/files/platform_error.h"
#include "platform/files/system_calls.h"

#include <cstddef>
#include <optional>
#include <string>

// What an operation does with a failure: raise InOutError, or only record it as the I/O status.
enum class OnFailure { Raise, Record };

// What creating does when the file is already there.
enum class IfExists { Truncate, Fail };

class RecordFile {
public:
    explicit RecordFile(std::size_t recordSize);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Binds the file to `name`, used as given (a bare name resolves against the current folder).
    void Bind(std::string name);

    // Opens the existing file for reading and writing; never creates it, never changes its length.
    // An open file is closed first; a failure of that close is recorded and the open goes on.
    void OpenExisting(OnFailure onFailure = OnFailure::Raise);

    // Creates the file for reading and writing; an existing one is emptied or, with Fail, kept.
    void Create(IfExists ifExists, OnFailure onFailure = OnFailure::Raise);

    // Reads record 0 into `record` straight as the bytes arrive; a short file is code 100.
    void Read(void* record, OnFailure onFailure = OnFailure::Raise);

    // Writes record 0 from `record`; a write the system cannot complete is code 101 or its error.
    void Write(const void* record, OnFailure onFailure = OnFailure::Raise);

    // Puts what was written on the device before it returns; a failure is reported as a write's.
    void Flush(OnFailure onFailure = OnFailure::Raise);

    // Closes the file; closing a file that is not open is code 103.
    void Close(OnFailure onFailure = OnFailure::Raise);

    bool IsOpen() const { return m_file != kNoFile; }

    // The last failure recorded and not yet taken (none: empty); taking it clears the status.
    std::optional<InOutError> TakeStatus();

private:
    void Fail(const InOutError& failure, OnFailure onFailure);
    std::optional<InOutError> OpenWith(FileCreation creation);

    std::size_t m_recordSize;
    std::string m_name;
    FileHandle m_file = kNoFile;
    std::optional<InOutError> m_status;
};

// The error for a failed open of `path` with the system error `error`.
InOutError OpenFailure(const std::string& path, int error);

// The error for a failed read, write or close with the system error `error`.
InOutError TransferFailure(int error);
