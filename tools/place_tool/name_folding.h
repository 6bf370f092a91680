// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Place names as a search compares them, and how far apart two of them are.
#pragma once

#include <string>
#include <string_view>

// UTF-8 text in lower case without diacritics, hyphens, apostrophes or spaces, so that
// "'s-Hertogenbosch", "S HERTOGENBOSCH" and "shertogenbosch" are one. Other characters that
// are no letter stay as they are; invalid UTF-8 bytes are kept as they come.
std::string FoldedName(std::string_view utf8);

// Levenshtein distance between two byte strings: insertions, deletions and substitutions.
int EditDistance(std::string_view a, std::string_view b);
