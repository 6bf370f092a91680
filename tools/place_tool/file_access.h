// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file, and replacing one whole so that it is never left half-written.
#pragma once

#include <string>
#include <string_view>

struct FileRead {
    std::string bytes;
    std::string failure; // empty when the file was read; else why not, in Dutch
};

// The file's bytes, read by ReadEntireFile (platform/files/whole_file.h); a file above its cap,
// kLargestWholeFile, is refused: no place list or CSV export is that big.
FileRead ReadWholeFile(const std::string& path);

// Writes `bytes` to a new file beside `path`, flushes it to the disk and renames it over `path`
// (through a symbolic link, onto the file it names). On any failure the new file is removed and
// `path` keeps its old content. Returns why it failed, in Dutch; empty when it succeeded.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

struct KeptReplacement {
    std::string failure; // empty when done; else why not, in Dutch, with `path` unchanged
    bool kept = false;   // the old file was copied to `path`.vorige first
    bool unchanged = false; // `path` already held these bytes, so nothing was written
};

// ReplaceFile, after copying the file it replaces to `path`.vorige (replacing the copy made the
// time before). A file that already holds `bytes` is left alone, and so is its old copy.
KeptReplacement ReplaceFileKeepingOld(const std::string& path, std::string_view bytes);

// The name a copy kept by ReplaceFileKeepingOld has.
std::string KeptName(const std::string& path);

// The folder a path lies in: "." for a bare name.
std::string FolderOf(const std::string& path);

// A system error number in a few Dutch words.
std::string ErrorText(int error);
