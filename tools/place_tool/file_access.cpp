// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads, and replacement by write-beside, flush and rename, all on the system-call seam.
#include "tools/place_tool/file_access.h"

#include "platform/files/system_calls.h"
#include "platform/files/system_errors.h"
#include "platform/files/whole_file.h"

#include <utility>

namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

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
    const std::string folder = FolderOf(path);
    const std::string base = path.substr(path.find_last_of('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "/." + base + ".nieuw-" + std::to_string(ProcessNumber()) + "-" + std::to_string(attempt);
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

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

std::string KeptName(const std::string& path) { return path + ".vorige"; }

KeptReplacement ReplaceFileKeepingOld(const std::string& path, std::string_view bytes)
{
    KeptReplacement result;
    FileFacts old;
    const bool exists = ActiveSystemCalls().StatPath(path.c_str(), &old);
    if (!exists && !IsMissing(LastSystemError())) {
        result.failure = "kan " + Quoted(path) + " niet lezen: " + ErrorText(LastSystemError());
        return result;
    }
    if (exists) {
        const FileRead previous = ReadWholeFile(path);
        if (!previous.failure.empty()) {
            result.failure = previous.failure + "; er is niets geschreven";
            return result;
        }
        if (previous.bytes == bytes) {
            result.unchanged = true;
            return result;
        }
        result.failure = ReplaceFile(KeptName(path), previous.bytes);
        if (!result.failure.empty())
            return result;
        result.kept = true;
    }
    result.failure = ReplaceFile(path, bytes);
    return result;
}
