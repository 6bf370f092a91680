// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one exception type the platform raises; handlers let it travel to the default error handler.
#pragma once

#include <stdexcept>
#include <string>

// A failure the default error handler shows in a message box. Picture loads raise it directly.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& text) : std::runtime_error(text) {}
    std::string Text() const { return what(); }
};

// Codes the record layer detects itself; others are the system's own error numbers.
enum InOutCode : int {
    kFileNotFound = 2,
    kInvalidFilename = 3,
    kTooManyOpenFiles = 4,
    kFileAccessDenied = 5,
    kReadBeyondEndOfFile = 100,
    kDiskFull = 101,
    kFileNotOpen = 103,
};

// The input/output error: a code and the text that belongs to it.
class InOutError : public PlatformError {
public:
    // A failure of the table below: the text comes from its code.
    explicit InOutError(int code) : InOutError(code, InOutErrorText(code)) {}

    // A system error the table has no row for. Its number is its code, and its text is always
    // "I/O error N", even where the number equals a code of the table (EIO is 5 on Linux).
    static InOutError SystemError(int error) { return InOutError(error, "I/O error " + std::to_string(error)); }

    int Code() const { return m_code; }

    // The code-to-text table; it lives here and nowhere else.
    static std::string InOutErrorText(int code);

private:
    InOutError(int code, const std::string& text) : PlatformError(text), m_code(code) {}
    int m_code;
};
