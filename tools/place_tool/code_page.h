// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Names between the place file's Windows-1252 bytes and the UTF-8 of terminals and CSV files.
#pragma once

#include "platform/code_page/windows_1252.h"

#include <optional>
#include <string>
#include <string_view>

// Each byte as its character in UTF-8. The five bytes the code page leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number, so nothing is lost.
std::string Utf8FromWindows1252(std::string_view bytes);

// The characters of strict UTF-8 text; empty when the text is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);

// One character as UTF-8.
std::string Utf8Of(char32_t character);

// True for the control characters: U+0000..U+001F, U+007F and U+0080..U+009F.
bool IsControl(char32_t character);

// A name for a terminal line: UTF-8, with control bytes written as \xNN.
std::string DisplayName(std::string_view bytes);
