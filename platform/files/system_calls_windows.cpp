// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The seam's calls on Windows: handles from CreateFileW with no sharing denied, ReadFile and
// WriteFile at offsets, FlushFileBuffers, ReplaceFileW and MoveFileExW, LockFileEx, and the
// folder calls.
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
    // A handle that only reads lets the file be renamed or replaced meanwhile, as POSIX does: the
    // place tool replaces a list while it holds its mark on it (Lock) through such a handle.
    const DWORD sharing =
        FILE_SHARE_READ | FILE_SHARE_WRITE | (access == FileAccess::Read ? FILE_SHARE_DELETE : DWORD(0));
    const HANDLE file =
        ::CreateFileW(WideText(path).c_str(), wanted, sharing, nullptr, disposition, flags, nullptr);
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

// Windows keeps no permission bits: a moved file keeps the security it was made with.
bool SetMode(FileHandle, unsigned) { return true; }

// The full name of `path`: Wine's ReplaceFileW fails with ERROR_DIRECTORY on a name without a
// backslash ("plaatsen.dat", "./plaatsen.dat"), and a full name is what Windows makes of it anyway.
std::wstring FullPath(const char* path)
{
    const std::wstring wide = WideText(path);
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = size ? ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr) : 0;
    if (length == 0 || length >= size)
        return wide;
    full.resize(length);
    return full;
}

// ReplaceFileW puts the new file in the old one's place even where a handle that shares deleting
// is open on the old one (the tool holds one for its mark), which a move cannot. The old file goes
// to a name of the caller's, beside the new one, and then away: Wine's ReplaceFileW, left to pick
// that name itself, leaves a file behind when it fails. Where there is no old file, a move written
// through does it; where the swap stopped half way, the old file is put back.
bool Rename(const char* from, const char* to)
{
    const std::wstring source = FullPath(from);
    const std::wstring target = FullPath(to);
    const std::wstring displaced = source + L".oud";
    if (::ReplaceFileW(target.c_str(), source.c_str(), displaced.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr)) {
        ::DeleteFileW(displaced.c_str());
        return true;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND)
        return ::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        ::MoveFileExW(displaced.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    ::DeleteFileW(displaced.c_str()); // where the swap left one
    ::SetLastError(error);
    return false;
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

bool MakeFolder(const char* path) { return ::CreateDirectoryW(WideText(path).c_str(), nullptr); }

bool RemoveFolder(const char* path) { return ::RemoveDirectoryW(WideText(path).c_str()); }

bool ListFolder(const char* path, std::vector<std::string>* names)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((WideText(path) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    names->clear();
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names->push_back(NarrowText(name));
    } while (::FindNextFileW(search, &found));
    const DWORD error = ::GetLastError();
    ::FindClose(search);
    ::SetLastError(error);
    return error == ERROR_NO_MORE_FILES;
}

const SystemCalls kWindows{Open, ReadAt, WriteAt, SyncData, Close, Read, Stat, StatPath, SetMode, Rename, Remove,
                           SyncFolder, Lock, MakeFolder, RemoveFolder, ListFolder};

} // namespace

const SystemCalls& SystemCallsOfTheSystem() { return kWindows; }

int LastSystemError() { return int(::GetLastError()); }
void SetLastSystemError(int error) { ::SetLastError(DWORD(error)); }
bool IsInterruption(int) { return false; }

std::string ResolvedPath(const std::string& path) { return path; }

unsigned long ProcessNumber() { return ::GetCurrentProcessId(); }

const char kFolderSeparator = '\\';
bool IsFolderSeparator(char character) { return character == '\\' || character == '/'; }
