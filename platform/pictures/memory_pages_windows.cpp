// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows gives out a new area's pages as they are first written, and has no call that claims
// them writable at once; the frame is painted as it comes.
#include "platform/pictures/memory_pages.h"

void ClaimNewPages(const void*, const void*) {}
