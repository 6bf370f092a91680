// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text to and from Windows' UTF-16, for paths and the system's messages.
#pragma once

#include <string>

std::wstring WideText(const std::string& text);
std::string NarrowText(const std::wstring& text);
