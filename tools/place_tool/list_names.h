// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The names a teacher gives lists (`--lijst NAAM`): each becomes a folder's name in lijsten/, so a
// name must stay that one folder on every system.
#pragma once

#include <string>

inline constexpr int kLongestListName = 40; // characters

// Why `name` cannot name a list, in Dutch; empty when it can. Refused: an empty name, one over
// kLongestListName characters or not in UTF-8, a control character, a slash, a backslash or
// another character Windows keeps out of names (: * ? " < > |), a dot or a space at either end
// (so "." and ".." too, and hidden folders), a hyphen in front (it would read as an option), and
// Windows' device names (CON, NUL, COM1, …, with or without an extension).
std::string ListNameProblem(const std::string& name);
