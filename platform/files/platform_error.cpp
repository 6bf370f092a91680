// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the input/output error codes.
#include "platform/files/platform_error.h"

// Gives the fixed text for a code that has a case here; any other number falls to the default, so
// kFileNotOpen (103) reads "I/O error 103".
std::string InOutError::InOutErrorText(int code)
{
    switch (code) {
    case kFileNotFound: return "File not found";
    case kInvalidFilename: return "Invalid filename";
    case kTooManyOpenFiles: return "Too many open files";
    case kFileAccessDenied: return "File access denied";
    case kReadBeyondEndOfFile: return "Read beyond end of file";
    case kDiskFull: return "Disk full";
    default: return "I/O error " + std::to_string(code);
    }
}
