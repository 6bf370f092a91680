// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls made on files by the record layer, the whole-file read and the place tool,
// behind a seam that tests can replace to inject faults. Each system has its own file
// (system_calls_posix.cpp, system_calls_windows.cpp); a call that fails says so by its result
// and leaves the system's own error number (errno, or Windows' last error) for LastSystemError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An open file: a descriptor on POSIX, a HANDLE on Windows; kNoFile is neither.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

enum class FileAccess { Read, Write, ReadWrite };

// What an open does when the file is there, and when it is not.
enum class FileCreation {
    OpenExisting,  // opens it; fails when it is not there
    CreateOrEmpty, // empties it; creates it
    CreateNew,     // fails; creates it
};

struct FileFacts {
    bool folder = false;
    bool regular = false;   // a plain file (not a folder, device or pipe)
    std::uint64_t size = 0; // in bytes, for a plain file
    unsigned mode = 0666;   // POSIX permission bits; Windows keeps none and gives 0666
};

// How a file is marked as in use: by any number of shared holders, or by one exclusive holder.
enum class FileLock { Shared, Exclusive };

struct SystemCalls {
    // Opens `path` (UTF-8); a new file gets `mode` less the umask on POSIX. Every open lets other
    // processes read and write the file at the same time, and one for reading alone also lets
    // them rename or remove it (Windows asks for that; POSIX always lets them). kNoFile on failure.
    FileHandle (*Open)(const char* path, FileAccess access, FileCreation creation, unsigned mode);
    // A transfer at an offset: the bytes moved (0 at the end of the file), or -1.
    std::int64_t (*ReadAt)(FileHandle file, void* buffer, std::size_t count, std::uint64_t offset);
    std::int64_t (*WriteAt)(FileHandle file, const void* buffer, std::size_t count, std::uint64_t offset);
    bool (*SyncData)(FileHandle file); // the written data on the device
    bool (*Close)(FileHandle file);
    std::int64_t (*Read)(FileHandle file, void* buffer, std::size_t count); // from the file's own position
    bool (*Stat)(FileHandle file, FileFacts* facts);
    bool (*StatPath)(const char* path, FileFacts* facts); // through symbolic links
    bool (*SetMode)(FileHandle file, unsigned mode);      // POSIX permission bits; nothing on Windows
    // Puts `from` in the place of `to` in one step, written through: whoever opens `to` finds the
    // old file or the new one, never a mix.
    bool (*Rename)(const char* from, const char* to);
    bool (*Remove)(const char* path);
    bool (*SyncFolder)(const char* path); // the folder's entries on the device; nothing on Windows
    // Marks the file as in use, without waiting: false when another holder (another process, or
    // another open of the file) has a lock that this one conflicts with. The mark is advisory:
    // reads and writes of the file never meet it.
    bool (*Lock)(FileHandle file, FileLock lock);
    // Makes the folder `path` (POSIX: mode 0777 less the umask); fails when something is there.
    bool (*MakeFolder)(const char* path);
    bool (*RemoveFolder)(const char* path); // only an empty one
    // The names in the folder `path`, without "." and "..", in no particular order.
    bool (*ListFolder)(const char* path, std::vector<std::string>* names);
};

// The character that joins a folder and a name in this system's paths, and whether a character
// separates them ('/' on POSIX; '\\' and '/' on Windows).
extern const char kFolderSeparator;
bool IsFolderSeparator(char character);

// The real calls of this system.
const SystemCalls& SystemCallsOfTheSystem();

// The calls in force: the real ones unless a test installed others.
const SystemCalls& ActiveSystemCalls();

// The system's error number of the call that failed last on this thread, and setting it (fakes).
int LastSystemError();
void SetLastSystemError(int error);

// True for the error of a call that a signal interrupted before it did anything (POSIX's EINTR);
// such a call is made again. Windows calls are never interrupted.
bool IsInterruption(int error);

// The file `path` names once symbolic links are followed; `path` itself when it names nothing yet
// or the system keeps no links that matter (Windows).
std::string ResolvedPath(const std::string& path);

// A number that tells this process from the others running now (for names of files of its own).
unsigned long ProcessNumber();

// Installs `calls` for as long as this object lives (tests only), then puts the previous back.
class ScopedSystemCalls {
public:
    explicit ScopedSystemCalls(const SystemCalls& calls);
    ~ScopedSystemCalls();
    ScopedSystemCalls(const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

private:
    const SystemCalls* m_previous;
};
