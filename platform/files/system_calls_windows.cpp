// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The seam's calls on Windows: handles from CreateFileW with no sharing denied, ReadFile and
// WriteFile at offsets, FlushFileBuffers, ReplaceFileW and MoveFileExW, LockFileEx.
#include "platform/files/system_calls.h"

#include "platform/files/wide_text.h"

#include <windows.h>

namespace {

HANDLE Handle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

FileHandle Open(const char* path, FileAccess access, FileCreation creation, unsigned)
{
    DWORD wanted = 0;
    switch (access) {
    case FileAccess::Read: wanted = GENERIC_READ; break;
    case FileAccess::Write: wanted = GENERIC_WRITE; break;
    case FileAccess::ReadWrite: wanted = GENERIC_READ | GENERIC_WRITE; break;
    }
    DWORD disposition = OPEN_EXISTING;
    switch (creation) {
    case FileCreation::OpenExisting: break;
    case FileCreation::CreateOrEmpty: disposition = CREATE_ALWAYS; break;
    case FileCreation::CreateNew: disposition = CREATE_NEW; break;
    }
    // A folder opens only for reading, so that its facts can be had and a read of it fails
    // as a folder's; the file's own attributes stay as they are (CREATE_ALWAYS keeps hidden
    // and system ones only when asked to, so none is asked for).
    const DWORD flags = access == FileAccess::Read ? FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS : FILE_ATTRIBUTE_NORMAL;
    const HANDLE file = ::CreateFileW(WideText(path).c_str(), wanted, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      disposition, flags, nullptr);
    return file == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(file);
}

OVERLAPPED At(std::uint64_t offset)
{
    OVERLAPPED at{};
    at.Offset = DWORD(offset & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(offset >> 32);
    return at;
}

// A transfer asks for at most this much at once: ReadFile and WriteFile count in 32 bits.
DWORD Piece(std::size_t count) { return count > 0x40000000u ? 0x40000000u : DWORD(count); }

std::int64_t ReadAt(FileHandle file, void* buffer, std::size_t count, std::uint64_t offset)
{
    OVERLAPPED at = At(offset);
    DWORD got = 0;
    if (::ReadFile(Handle(file), buffer, Piece(count), &got, &at))
        return got;
    return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

std::int64_t WriteAt(FileHandle file, const void* buffer, std::size_t count, std::uint64_t offset)
{
    OVERLAPPED at = At(offset);
    DWORD put = 0;
    return ::WriteFile(Handle(file), buffer, Piece(count), &put, &at) ? std::int64_t(put) : -1;
}

bool SyncData(FileHandle file) { return ::FlushFileBuffers(Handle(file)); }

bool Close(FileHandle file) { return ::CloseHandle(Handle(file)); }

std::int64_t Read(FileHandle file, void* buffer, std::size_t count)
{
    DWORD got = 0;
    if (::ReadFile(Handle(file), buffer, Piece(count), &got, nullptr))
        return got;
    return ::GetLastError() == ERROR_HANDLE_EOF || ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

bool Stat(FileHandle file, FileFacts* facts)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(Handle(file), &information))
        return false;
    facts->folder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    facts->regular = !facts->folder && ::GetFileType(Handle(file)) == FILE_TYPE_DISK;
    LARGE_INTEGER size{};
    if (facts->regular && !::GetFileSizeEx(Handle(file), &size))
        return false;
    facts->size = facts->regular ? std::uint64_t(size.QuadPart) : 0;
    facts->mode = 0666;
    return true;
}

bool StatPath(const char* path, FileFacts* facts)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(WideText(path).c_str(), GetFileExInfoStandard, &data))
        return false;
    facts->folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    facts->regular = !facts->folder && (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0;
    facts->size = facts->regular ? (std::uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow : 0;
    facts->mode = 0666;
    return true;
}

// Windows keeps no permission bits; a replaced file gets its old one's security from ReplaceFileW.
bool SetMode(FileHandle, unsigned) { return true; }

// The full name of `path`, with Windows' own separators, or the path as it is where there is none.
// Wine's ReplaceFileW fails with ERROR_DIRECTORY on a name without a backslash ("plaatsen.dat",
// "./plaatsen.dat"), and a full name is what Windows makes of a relative one anyway.
std::wstring FullPath(const char* path)
{
    const std::wstring wide = WideText(path);
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return wide;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return wide;
    full.resize(length);
    return full;
}

bool Rename(const char* from, const char* to)
{
    const std::wstring source = FullPath(from);
    const std::wstring target = FullPath(to);
    // ReplaceFileW keeps the old file's attributes and security; where there is no old file,
    // a move does the same step.
    if (::ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return true;
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND)
        return false;
    return ::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool Remove(const char* path) { return ::DeleteFileW(WideText(path).c_str()); }

// The moves are written through; Windows has no separate flush of a folder's entries.
bool SyncFolder(const char*) { return true; }

// Windows' byte-range locks bind reads and writes, so the mark lies far beyond any byte the
// program reads or writes: one byte at the end of the 63-bit range.
bool Lock(FileHandle file, FileLock lock)
{
    OVERLAPPED at = At(0x7FFFFFFFFFFFFFFEull);
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (lock == FileLock::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    return ::LockFileEx(Handle(file), flags, 0, 1, 0, &at);
}

const SystemCalls kWindows{Open, ReadAt, WriteAt, SyncData, Close, Read, Stat, StatPath, SetMode, Rename, Remove, SyncFolder, Lock};

} // namespace

const SystemCalls& SystemCallsOfTheSystem() { return kWindows; }

int LastSystemError() { return int(::GetLastError()); }
void SetLastSystemError(int error) { ::SetLastError(DWORD(error)); }
bool IsInterruption(int) { return false; }

std::string ResolvedPath(const std::string& path) { return path; }

unsigned long ProcessNumber() { return ::GetCurrentProcessId(); }
