// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The seam's calls on POSIX: descriptors, pread and pwrite, fdatasync, rename, flock, mkdir,
// rmdir and readdir.
#include "platform/files/system_calls.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fills the SystemCalls table with thin wrappers over POSIX calls and hands it out through
// SystemCallsOfTheSystem. A FileHandle carries the descriptor itself, narrowed back to int before
// each use. Failure shows in the result and LastSystemError reads errno, so a caller must ask for
// it before making another call. Nothing here repeats an interrupted call; that is left to
// callers, who test the error with IsInterruption.
int Descriptor(FileHandle file) { return static_cast<int>(file); }

FileHandle Open(const char* path, FileAccess access, FileCreation creation, unsigned mode)
{
    // Keeps the descriptor from passing to a program started with exec.
    int flags = O_CLOEXEC;
    switch (access) {
    case FileAccess::Read: flags |= O_RDONLY; break;
    case FileAccess::Write: flags |= O_WRONLY; break;
    case FileAccess::ReadWrite: flags |= O_RDWR; break;
    }
    switch (creation) {
    case FileCreation::OpenExisting: break;
    case FileCreation::CreateOrEmpty: flags |= O_CREAT | O_TRUNC; break;
    // O_EXCL makes the check and the creation one step, so of two processes creating the same name
    // only one succeeds.
    case FileCreation::CreateNew: flags |= O_CREAT | O_EXCL; break;
    }
    // A failed open returns -1, which is kNoFile, so the result needs no translation. The mode
    // counts only when a file is created.
    return ::open(path, flags, static_cast<mode_t>(mode));
}

std::int64_t ReadAt(FileHandle file, void* buffer, std::size_t count, std::uint64_t offset)
{
    // pread leaves the descriptor's own position alone, so it does not disturb a sequence of Read
    // calls.
    return ::pread(Descriptor(file), buffer, count, static_cast<off_t>(offset));
}

std::int64_t WriteAt(FileHandle file, const void* buffer, std::size_t count, std::uint64_t offset)
{
    return ::pwrite(Descriptor(file), buffer, count, static_cast<off_t>(offset));
}

bool SyncData(FileHandle file)
{
    // EINVAL: a special file that keeps nothing to synchronise; the write itself went through.
    return ::fdatasync(Descriptor(file)) == 0 || errno == EINVAL;
}

bool Close(FileHandle file) { return ::close(Descriptor(file)) == 0; }

std::int64_t Read(FileHandle file, void* buffer, std::size_t count) { return ::read(Descriptor(file), buffer, count); }

FileFacts FactsOf(const struct stat& status)
{
    // The mask drops the file type bits: a plain file's 0100644 becomes 0644.
    return {S_ISDIR(status.st_mode), S_ISREG(status.st_mode), std::uint64_t(status.st_size), unsigned(status.st_mode & 07777)};
}

bool Stat(FileHandle file, FileFacts* facts)
{
    struct stat status {};
    if (::fstat(Descriptor(file), &status) != 0)
        return false;
    *facts = FactsOf(status);
    return true;
}

bool StatPath(const char* path, FileFacts* facts)
{
    struct stat status {};
    if (::stat(path, &status) != 0)
        return false;
    *facts = FactsOf(status);
    return true;
}

bool SetMode(FileHandle file, unsigned mode) { return ::fchmod(Descriptor(file), static_cast<mode_t>(mode)) == 0; }

bool Rename(const char* from, const char* to) { return ::rename(from, to) == 0; }

// Removes the name only; a descriptor still open on the file stays usable.
bool Remove(const char* path) { return ::unlink(path) == 0; }

// A created or renamed file's name is stored in its folder, so syncing the file alone need not
// make the name last. O_DIRECTORY makes the open fail on anything but a folder.
bool SyncFolder(const char* path)
{
    const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

// flock, not fcntl's record locks: those go as soon as the process closes any descriptor of the
// file, which the record layer does at every load and save.
bool Lock(FileHandle file, FileLock lock)
{
    // LOCK_NB makes a conflicting lock fail at once instead of waiting.
    return ::flock(Descriptor(file), (lock == FileLock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
}

bool MakeFolder(const char* path) { return ::mkdir(path, 0777) == 0; }

bool RemoveFolder(const char* path) { return ::rmdir(path) == 0; }

bool ListFolder(const char* path, std::vector<std::string>* names)
{
    DIR* folder = ::opendir(path);
    if (!folder)
        return false;
    // Cleared only once the folder is open, so a failed open leaves the caller's list as it was; a
    // failure while reading leaves the names found so far.
    names->clear();
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names->push_back(entry->d_name);
        // Reset before each readdir, because adding a name may have changed errno and the end of
        // the folder would then look like a failure.
        errno = 0;
    }
    const int error = errno; // readdir's end and its failure look alike but for errno
    ::closedir(folder);
    // closedir may change errno, so the number from readdir is put back for LastSystemError.
    errno = error;
    return error == 0;
}

// The order must match the fields of SystemCalls. Several share a signature, such as SyncData and
// Close, or Remove and RemoveFolder, so a swap would still compile.
const SystemCalls kPosix{Open, ReadAt, WriteAt, SyncData, Close, Read, Stat, StatPath, SetMode, Rename, Remove,
                         SyncFolder, Lock, MakeFolder, RemoveFolder, ListFolder};

} // namespace

const SystemCalls& SystemCallsOfTheSystem() { return kPosix; }

int LastSystemError() { return errno; }
void SetLastSystemError(int error) { errno = error; }
bool IsInterruption(int error) { return error == EINTR; }

std::string ResolvedPath(const std::string& path)
{
    char resolved[PATH_MAX];
    // When realpath fails for whatever reason, the path comes back as given.
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

unsigned long ProcessNumber() { return static_cast<unsigned long>(::getpid()); }

const char kFolderSeparator = '/';
bool IsFolderSeparator(char character) { return character == '/'; }
