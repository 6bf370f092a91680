// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of Windows' error numbers, and the system's own words for them.
#include "platform/files/system_errors.h"

#include "platform/files/wide_text.h"

#include <windows.h>

// Sorts a Windows error number into a shared kind by switch, and builds its text from the system's
// message table, trimmed and turned into UTF-8 by NarrowText. Both take the number as an argument,
// so the caller fetches it before another call can replace it.
SystemErrorKind KindOfSystemError(int error)
{
    switch (DWORD(error)) {
    case ERROR_FILE_NOT_FOUND: return SystemErrorKind::NotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH: return SystemErrorKind::NoSuchFolder;
    case ERROR_DIRECTORY: return SystemErrorKind::NotAFolder;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: return SystemErrorKind::BadName;
    case ERROR_TOO_MANY_OPEN_FILES: return SystemErrorKind::TooManyOpenFiles;
    case ERROR_ACCESS_DENIED: return SystemErrorKind::AccessDenied;
    case ERROR_WRITE_PROTECT: return SystemErrorKind::ReadOnly;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return SystemErrorKind::DiskFull;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return SystemErrorKind::Exists;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return SystemErrorKind::InUse;
    case ERROR_NOT_SUPPORTED: return SystemErrorKind::NoLocks;
    default: return SystemErrorKind::Other;
    }
}

std::string SystemErrorText(int error)
{
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the function wants the address of the pointer, hence the cast, and the
    // buffer must go back through LocalFree. IGNORE_INSERTS keeps placeholders such as %1 as text,
    // since no arguments are passed.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, DWORD(error),
        0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words = length ? std::wstring(text, length) : L"";
    ::LocalFree(text);
    // A message such as "Access is denied." with its line break becomes "Access is denied".
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L'.' || words.back() == L' '))
        words.pop_back();
    // A number without a message still gives text: 99999 would become "systeemfout 99999".
    return words.empty() ? "systeemfout " + std::to_string(error) : NarrowText(words);
}
