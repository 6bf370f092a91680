// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file into memory, without Qt and through the system-call seam: the one read
// loop behind the editor's map pictures (picture_file) and the place tool (file_access).
#pragma once

#include <cstddef>
#include <string>

// No file larger than this is read whole, by the game or the tool. It holds the largest picture
// the game accepts (kMaxPicturePixels at 32 bits, 64 MiB, with its headers) and lies far above
// any place file, place list or CSV export.
inline constexpr std::size_t kLargestWholeFile = 80u * 1024 * 1024;

enum class WholeFileStatus {
    Read,      // `bytes` holds the file
    NotOpened, // it could not be opened
    Folder,    // it is a folder
    NotRead,   // a read failed part way
    TooLarge,  // it holds more than kLargestWholeFile bytes
};

struct WholeFile {
    WholeFileStatus status = WholeFileStatus::Read;
    int error = 0;     // the system's error number of a failed open, status or read; 0 otherwise
    std::string bytes; // empty unless the file was read
};

// Opens `path`, reads it to the end (going on after short reads and interruptions) and closes it.
WholeFile ReadEntireFile(const std::string& path);
