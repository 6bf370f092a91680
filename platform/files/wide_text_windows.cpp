// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 and UTF-16 through Windows' own conversions.
#include "platform/files/wide_text.h"

#include <windows.h>

// Each direction asks Windows twice: first without a buffer to learn the length, then to fill a
// string of that size. Lengths are passed explicitly, so no terminating null is counted.
std::wstring WideText(const std::string& text)
{
    // Windows rejects a length of zero, so empty text is answered here.
    if (text.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

std::string NarrowText(const std::wstring& text)
{
    if (text.empty())
        return {};
    // Counted in bytes: "é" is one UTF-16 unit but needs two.
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), length, nullptr, nullptr);
    return narrow;
}
