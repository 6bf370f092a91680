// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// New pages claimed with madvise's MADV_POPULATE_WRITE, once mincore says they are new.
#include "platform/pictures/memory_pages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

void ClaimNewPages(const void* first, const void* end)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(first) + page - 1) & ~(page - 1);
    const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(end) & ~(page - 1);
    unsigned char inMemory = 0;
    if (to <= from || mincore(reinterpret_cast<void*>(from), page, &inMemory) != 0 || (inMemory & 1))
        return;
    madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE); // refused on older systems
#else
    (void)first;
    (void)end;
#endif
}
