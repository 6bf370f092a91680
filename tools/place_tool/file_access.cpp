// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads, and replacement by write-beside, fsync and rename.
#include "tools/place_tool/file_access.h"

#include "platform/system_calls.h"
#include "platform/whole_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads whole files and replaces them through a temporary file. ReplaceFile finds the real target,
// writes a new file beside it, flushes and closes that, and only then renames it over the target,
// so the name points at either the old content or the complete new content. ReplaceFileKeepingOld
// reads the old file first, stops when nothing would change, and uses ReplaceFile twice: for the
// copy, then for the file itself. Failures travel as Dutch text, and an empty string means
// success.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The file a path names once symbolic links are followed; the path itself when it names nothing yet.
std::string Resolved(const std::string& path)
{
    // A rename onto a symbolic link would replace the link itself, so the file behind it is looked
    // up first.
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Opens a new file beside `path` that no one else uses; -1 with errno when none can be made.
int CreateBeside(const std::string& path, mode_t mode, std::string& tempPath)
{
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    const std::string folder = FolderOf(path);
    const std::string base = path.substr(path.find_last_of('/') + 1);
    // O_EXCL refuses a name that exists, so a leftover file is passed over for the next number;
    // any other error ends the search. Process 812 first tries data/.lijst.csv.nieuw-812-0 for
    // data/lijst.csv. After a hundred taken names errno is still EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "/." + base + ".nieuw-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ActiveSystemCalls().Open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes all of `bytes`, going on after short writes and interruptions; false with errno set.
bool WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ActiveSystemCalls().WriteAt(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is chosen here for the caller to report.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself last across a power cut; a failure here loses nothing that is written.
void FlushFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // A file directly under the root, such as /lijst, lies in "/"; cutting at the slash would
    // leave an empty name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ErrorText(int error)
{
    switch (error) {
    case ENOENT: return "bestaat niet";
    case EACCES:
    case EPERM: return "geen toegang";
    case EISDIR: return "is een map";
    case ENOTDIR: return "een deel van het pad is geen map";
    case ENOSPC:
    case EDQUOT: return "de schijf is vol";
    case EROFS: return "het bestandssysteem is alleen-lezen";
    default: return std::strerror(error);
    }
}

FileRead ReadWholeFile(const std::string& path)
{
    WholeFile file = ReadEntireFile(path);
    // The shift by 20 turns the cap from bytes into MiB for the message.
    if (file.status == WholeFileStatus::TooLarge)
        return {{}, Quoted(path) + " is groter dan " + std::to_string(kLargestWholeFile >> 20) + " MiB; dat is geen plaatsenlijst"};
    if (file.status != WholeFileStatus::Read)
        return {{}, "kan " + Quoted(path) + " niet lezen: " + ErrorText(file.error)};
    return {std::move(file.bytes), {}};
}

std::string ReplaceFile(const std::string& path, std::string_view bytes)
{
    const std::string target = Resolved(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return "kan " + Quoted(path) + " niet schrijven: het is geen gewoon bestand";
    // An existing file passes on its permission bits; a new one gets 0666 less the umask.
    const mode_t mode = exists ? (old.st_mode & 07777) : 0666;

    std::string tempPath;
    const int fd = CreateBeside(target, mode, tempPath);
    if (fd < 0)
        return "kan geen nieuw bestand naast " + Quoted(path) + " maken: " + ErrorText(errno);
    bool done = WriteAll(fd, bytes);
    // Saved at once, because the calls below may overwrite errno. The value means something only
    // when `done` is false.
    int error = errno;
    // The new file keeps the old one's permissions, whatever the umask took off at creation.
    if (done && exists && ::fchmod(fd, mode) != 0)
        done = false, error = errno;
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // on a file whose content was never written.
    if (done && ::fsync(fd) != 0)
        done = false, error = errno;
    // Closes in every case so the descriptor does not leak, but its error counts only when no
    // earlier step failed.
    if (ActiveSystemCalls().Close(fd) != 0 && done)
        done = false, error = errno;
    if (done && ::rename(tempPath.c_str(), target.c_str()) != 0)
        done = false, error = errno;
    // Each failure that leads here comes before a completed rename, so the target is untouched and
    // only the temporary file has to go.
    if (!done) {
        ::unlink(tempPath.c_str());
        return "kan " + Quoted(path) + " niet schrijven: " + ErrorText(error) + "; het oude bestand is onveranderd";
    }
    FlushFolder(FolderOf(target));
    return {};
}

std::string KeptName(const std::string& path) { return path + ".vorige"; }

KeptReplacement ReplaceFileKeepingOld(const std::string& path, std::string_view bytes)
{
    KeptReplacement result;
    struct stat old {};
    // A missing file is no failure: there is simply nothing to keep, and the new file is written
    // directly.
    if (::stat(path.c_str(), &old) != 0 && errno != ENOENT) {
        result.failure = "kan " + Quoted(path) + " niet lezen: " + ErrorText(errno);
        return result;
    }
    if (::stat(path.c_str(), &old) == 0) {
        const FileRead previous = ReadWholeFile(path);
        if (!previous.failure.empty()) {
            result.failure = previous.failure + "; er is niets geschreven";
            return result;
        }
        // Leaving early also protects the older copy. Saving the same list twice would otherwise
        // replace .vorige with the current content.
        if (previous.bytes == bytes) {
            result.unchanged = true;
            return result;
        }
        // The copy must be complete before `path` is touched; if it fails, the old file stays as
        // it was.
        result.failure = ReplaceFile(KeptName(path), previous.bytes);
        if (!result.failure.empty())
            return result;
        // Stays true when the replacement below fails, since the copy has been made by then.
        result.kept = true;
    }
    result.failure = ReplaceFile(path, bytes);
    return result;
}
