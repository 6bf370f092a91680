// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads, and replacement by write-beside, flush and rename, all on the system-call seam.
#include "tools/place_tool/file_access.h"

#include "platform/files/system_calls.h"
#include "platform/files/system_errors.h"
#include "platform/files/whole_file.h"
#include "tools/place_tool/kept_copies.h"

#include <ctime>
#include <utility>

namespace {

// Reads whole files and replaces them through a temporary file. ReplaceFile finds the real target,
// writes a new file beside it, flushes and closes that, and only then renames it over the target,
// so the name points at either the old content or the complete new content. ReplaceFileKeepingOld
// reads the old file first, stops when nothing would change, and uses ReplaceFile twice: for the
// copy, then for the file itself. Failures travel as Dutch text, and an empty string means
// success.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Where the last separator of a path lies; npos for a bare name.
std::size_t LastSeparator(const std::string& path)
{
    for (std::size_t k = path.size(); k > 0; --k)
        if (IsFolderSeparator(path[k - 1]))
            return k - 1;
    return std::string::npos;
}

// A failure of the tool's own making with no error number of the system: nothing moved.
constexpr int kNothingWritten = -1;

// True for the error of a path that names nothing: the file, or a folder on its way, is not there.
bool IsMissing(int error)
{
    const SystemErrorKind kind = KindOfSystemError(error);
    return kind == SystemErrorKind::NotFound || kind == SystemErrorKind::NoSuchFolder;
}

// Opens a new file beside `path` that no one else uses; kNoFile, with the system's error, when
// none can be made.
FileHandle CreateBeside(const std::string& path, unsigned mode, std::string& tempPath)
{
    const std::size_t separator = LastSeparator(path);
    const std::string base = separator == std::string::npos ? path : path.substr(separator + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = PathBeside(path, "." + base + ".nieuw-" + std::to_string(ProcessNumber()) + "-" + std::to_string(attempt));
        const FileHandle file = ActiveSystemCalls().Open(tempPath.c_str(), FileAccess::Write, FileCreation::CreateNew, mode);
        if (file != kNoFile || KindOfSystemError(LastSystemError()) != SystemErrorKind::Exists)
            return file;
    }
    return kNoFile;
}

// Writes all of `bytes`, going on after short writes and interruptions; false with `error` set.
bool WriteAll(FileHandle file, std::string_view bytes, int& error)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::int64_t written = ActiveSystemCalls().WriteAt(file, bytes.data() + done, bytes.size() - done, done);
        if (written < 0 && IsInterruption(LastSystemError()))
            continue;
        if (written <= 0) {
            error = written == 0 ? kNothingWritten : LastSystemError();
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

std::string PathBeside(const std::string& path, const std::string& name)
{
    const std::size_t separator = LastSeparator(path);
    return separator == std::string::npos ? name : path.substr(0, separator + 1) + name;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t separator = LastSeparator(path);
    if (separator == std::string::npos)
        return ".";
    return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

std::string MakeFolders(const std::string& path, bool* madeLast)
{
    if (madeLast)
        *madeLast = false;
    const SystemCalls& calls = ActiveSystemCalls();
    FileFacts facts;
    if (calls.StatPath(path.c_str(), &facts)) {
        if (facts.folder)
            return {};
        return "kan de map " + Quoted(path) + " niet maken: er staat een bestand met die naam";
    }
    if (!IsMissing(LastSystemError()))
        return "kan de map " + Quoted(path) + " niet maken: " + ErrorText(LastSystemError());
    const std::string above = FolderOf(path);
    if (above != path && above != ".")
        if (std::string failure = MakeFolders(above); !failure.empty())
            return failure;
    if (!calls.MakeFolder(path.c_str())) {
        // Another program may have made it meanwhile.
        const int error = LastSystemError();
        if (KindOfSystemError(error) == SystemErrorKind::Exists && calls.StatPath(path.c_str(), &facts) && facts.folder)
            return {};
        return "kan de map " + Quoted(path) + " niet maken: " + ErrorText(error);
    }
    if (madeLast)
        *madeLast = true;
    return {};
}

std::string ErrorText(int error)
{
    if (error == kNothingWritten)
        return "de schijf is vol";
    switch (KindOfSystemError(error)) {
    case SystemErrorKind::NotFound: return "bestaat niet";
    case SystemErrorKind::NoSuchFolder: return "de map bestaat niet";
    case SystemErrorKind::AccessDenied: return "geen toegang";
    case SystemErrorKind::IsFolder: return "is een map";
    case SystemErrorKind::NotAFolder: return "een deel van het pad is geen map";
    case SystemErrorKind::DiskFull: return "de schijf is vol";
    case SystemErrorKind::ReadOnly: return "het bestandssysteem is alleen-lezen";
    case SystemErrorKind::InUse: return "een ander programma gebruikt het";
    case SystemErrorKind::NoLocks: return "het bestandssysteem kent geen vergrendeling";
    default: return SystemErrorText(error);
    }
}

FileRead ReadWholeFile(const std::string& path)
{
    WholeFile file = ReadEntireFile(path);
    if (file.status == WholeFileStatus::TooLarge)
        return {{}, Quoted(path) + " is groter dan " + std::to_string(kLargestWholeFile >> 20) + " MiB; dat is geen plaatsenlijst"};
    if (file.status == WholeFileStatus::Folder)
        return {{}, "kan " + Quoted(path) + " niet lezen: is een map"};
    if (file.status != WholeFileStatus::Read)
        return {{}, "kan " + Quoted(path) + " niet lezen: " + ErrorText(file.error)};
    return {std::move(file.bytes), {}};
}

std::string ReplaceFile(const std::string& path, std::string_view bytes)
{
    const SystemCalls& calls = ActiveSystemCalls();
    const std::string target = ResolvedPath(path);
    FileFacts old;
    const bool exists = calls.StatPath(target.c_str(), &old);
    // A file that is there but cannot be looked at is not replaced: its permissions are unknown.
    if (!exists && !IsMissing(LastSystemError()))
        return "kan " + Quoted(path) + " niet schrijven: " + ErrorText(LastSystemError()) + "; het oude bestand is onveranderd";
    if (exists && !old.regular)
        return "kan " + Quoted(path) + " niet schrijven: het is geen gewoon bestand";
    const unsigned mode = exists ? old.mode : 0666;

    std::string tempPath;
    const FileHandle file = CreateBeside(target, mode, tempPath);
    // A new file cannot be missing: what is missing then is its folder.
    if (file == kNoFile && IsMissing(LastSystemError()))
        return "kan geen nieuw bestand naast " + Quoted(path) + " maken: de map bestaat niet";
    if (file == kNoFile)
        return "kan geen nieuw bestand naast " + Quoted(path) + " maken: " + ErrorText(LastSystemError());
    int error = 0;
    bool done = WriteAll(file, bytes, error);
    // The new file keeps the old one's permissions, whatever the umask took off at creation.
    if (done && exists && !calls.SetMode(file, mode))
        done = false, error = LastSystemError();
    if (done && !calls.SyncData(file))
        done = false, error = LastSystemError();
    if (!calls.Close(file) && done)
        done = false, error = LastSystemError();
    if (done && !calls.Rename(tempPath.c_str(), target.c_str()))
        done = false, error = LastSystemError();
    if (!done) {
        calls.Remove(tempPath.c_str());
        return "kan " + Quoted(path) + " niet schrijven: " + ErrorText(error) + "; het oude bestand is onveranderd";
    }
    // Makes the rename itself last across a power cut; a failure here loses nothing that is written.
    calls.SyncFolder(FolderOf(target).c_str());
    return {};
}

KeptReplacement ReplaceFileKeepingOld(const std::string& path, std::string_view bytes, const std::string& putBack)
{
    const SystemCalls& calls = ActiveSystemCalls();
    KeptReplacement result;
    FileFacts old;
    const bool exists = calls.StatPath(path.c_str(), &old);
    if (!exists && !IsMissing(LastSystemError())) {
        result.failure = "kan " + Quoted(path) + " niet lezen: " + ErrorText(LastSystemError());
        return result;
    }
    KeptCopies kept; // only a file that is there gets a copy, and so more than there were
    if (exists) {
        kept = KeptCopiesOf(path);
        if (!kept.failure.empty()) {
            result.failure = kept.failure + "; er is niets geschreven";
            return result;
        }
        const FileRead previous = ReadWholeFile(path);
        if (!previous.failure.empty()) {
            result.failure = previous.failure + "; er is niets geschreven";
            return result;
        }
        if (previous.bytes == bytes) {
            result.unchanged = true;
            if (!putBack.empty()) // the copy holds what the file holds: nothing is lost with it
                calls.Remove(putBack.c_str());
            return result;
        }
        const std::string copy = NextKeptName(path, kept.paths, std::time(nullptr));
        result.failure = ReplaceFile(copy, previous.bytes);
        if (!result.failure.empty())
            return result;
        result.keptAs = copy;
        kept.paths.push_back(copy);
    }
    result.failure = ReplaceFile(path, bytes);
    if (!result.failure.empty()) {
        if (!result.keptAs.empty())
            calls.Remove(std::exchange(result.keptAs, {}).c_str());
        return result;
    }
    if (!putBack.empty() && calls.Remove(putBack.c_str()))
        std::erase(kept.paths, putBack);
    // An old copy that cannot be removed costs only its room; the replacement is done.
    for (std::size_t k = 0; k + kKeptCopies < kept.paths.size(); ++k)
        calls.Remove(kept.paths[k].c_str());
    return result;
}
