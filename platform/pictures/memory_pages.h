// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Having the system give out the memory pages of a new area in one call.
#pragma once

// Where the whole pages from `first` to `end` are new to memory (the first of them has never
// been written), has the system give them all out at once, writable, instead of one fault at a
// time as they are first written. Only whole pages are claimed: the part pages at either end
// fault as usual. Does nothing where the first page is in memory already, or where the system
// cannot (Linux before 5.14, Windows).
void ClaimNewPages(const void* first, const void* end);
