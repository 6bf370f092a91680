// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of POSIX's error numbers.
#include "platform/files/system_errors.h"

#include <cerrno>
#include <cstring>

// Sorts an errno value into a shared kind with one switch, and gets its text from strerror.
// Neither function reads errno, so the caller passes the number it kept from the failing call.
// NoSuchFolder is not returned here, because ENOENT covers that case.
SystemErrorKind KindOfSystemError(int error)
{
    switch (error) {
    case ENOENT: return SystemErrorKind::NotFound;
    case ENOTDIR: return SystemErrorKind::NotAFolder;
    case ENAMETOOLONG:
    case ELOOP: return SystemErrorKind::BadName;
    case EMFILE:
    case ENFILE: return SystemErrorKind::TooManyOpenFiles;
    case EACCES:
    case EPERM: return SystemErrorKind::AccessDenied;
    case EISDIR: return SystemErrorKind::IsFolder;
    case EROFS:
    case ETXTBSY: return SystemErrorKind::ReadOnly;
    case ENOSPC:
    case EDQUOT: return SystemErrorKind::DiskFull;
    case EEXIST: return SystemErrorKind::Exists;
    // What a non-blocking lock request reports while another holder has the lock.
    case EWOULDBLOCK: return SystemErrorKind::InUse;
    case ENOLCK:
    case EOPNOTSUPP: return SystemErrorKind::NoLocks;
    default: return SystemErrorKind::Other;
    }
}

std::string SystemErrorText(int error) { return std::strerror(error); }
