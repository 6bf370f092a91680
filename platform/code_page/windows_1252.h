// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 code page of the place file's names: the one table of its characters, and the
// capitals the editor's name field writes. Needs no Qt, so the place-list tool shares it.
#pragma once

#include <optional>

// The character of `byte`. Latin-1 but for bytes 0x80 to 0x9F; the five bytes the code page
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control character of the same
// number, so that every byte has a character and nothing is lost.
char32_t Windows1252Character(unsigned char byte);

// The byte of `character`; empty when the code page has none.
std::optional<unsigned char> Windows1252Byte(char32_t character);

// The capital of `character` where it is a single character of the code page (é -> É,
// ÿ -> Ÿ, š -> Š, ı -> I); otherwise `character` itself (ß, µ and ƒ keep their form).
char32_t CapitalInWindows1252(char32_t character);
