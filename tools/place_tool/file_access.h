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
    std::string failure;  // empty when done; else why not, in Dutch, with `path` unchanged
    std::string keptAs;   // the copy the old file was kept as first (kept_copies.h); empty: none
    bool unchanged = false; // `path` already held these bytes, so nothing was written
};

// ReplaceFile, after keeping the file it replaces as a dated copy beside it (kept_copies.h); the
// oldest copies beyond the latest kKeptCopies are removed once the file is replaced. A file that
// already holds `bytes` is left alone, and so are its copies. `putBack`, when given, is the copy
// whose bytes these are: it goes once the file holds them, before the oldest are counted. When
// the replacement fails, the copy it kept goes too, and the folder is as it was.
KeptReplacement ReplaceFileKeepingOld(const std::string& path, std::string_view bytes,
                                      const std::string& putBack = {});

// Makes the folder `path` and the folders above it that are missing, as `mkdir -p` does. Returns
// why it failed, in Dutch; empty when the folder is there. `madeLast` tells whether it made
// `path` itself.
std::string MakeFolders(const std::string& path, bool* madeLast = nullptr);

// The path of the file `name` in the folder of `path`, with the separator `path` has there: a bare
// name for a bare name.
std::string PathBeside(const std::string& path, const std::string& name);

// The folder a path lies in: "." for a bare name. Windows' paths may use either separator.
std::string FolderOf(const std::string& path);

// A system error number in a few Dutch words.
std::string ErrorText(int error);
