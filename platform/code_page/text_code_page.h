// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where names change between Windows-1252 bytes and Qt's text.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// Each byte as its Windows-1252 character.
QString FromWindows1252(std::string_view bytes);

// Each character as its Windows-1252 byte; a character the code page lacks becomes "?".
std::string ToWindows1252(const QString& text);

// True when the code page has a byte for `c`.
bool InWindows1252(QChar c);

// `c` in upper case where the code page has the capital (é -> É, ÿ -> Ÿ), else `c` itself.
QChar UpperInWindows1252(QChar c);
