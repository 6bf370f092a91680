// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Hoare's partition with the middle element as pivot, recursing on both sides.
#include "place_store/place_ordering.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Names are compared as raw bytes, and the places are sorted in place over three parallel arrays.
// Each exchange moves a name and both its coordinates together, so an index keeps describing one
// place throughout.
bool NameLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

namespace {

// Each slot receives the other name's length byte and characters; what lies behind stays.
void SwapNames(NameSlot& a, NameSlot& b)
{
    // Both slots are copied first, as a and b may be the same slot when the scans meet. Swapping
    // "Ede" into the slot of "Utrecht" writes 4 bytes and leaves "echt" behind them.
    const NameSlot oldA = a;
    const NameSlot oldB = b;
    std::memcpy(a.bytes, oldB.bytes, 1 + std::min<std::size_t>(oldB.bytes[0], kMaxNameLength));
    std::memcpy(b.bytes, oldA.bytes, 1 + std::min<std::size_t>(oldA.bytes[0], kMaxNameLength));
}

} // namespace

void SortPlaces(NameSlot (&names)[kMaxPlaces], std::int32_t (&left)[kMaxPlaces], std::int32_t (&top)[kMaxPlaces],
                std::int32_t lo, std::int32_t hi)
{
    lo = std::max(lo, 1);
    hi = std::min(hi, kMaxPlaces);
    // A count of 0 gives the range 1..0 and ends here.
    if (lo > hi)
        return;
    auto name = [&](int k) { return NameText(names[k - 1]); };
    // The pivot is a copy of the text, since the swaps may move its slot.
    const std::string pivot = name((lo + hi) / 2);
    int i = lo;
    int j = hi;
    do {
        // The strict comparison stops at names equal to the pivot, which keeps both scans inside
        // the range.
        while (NameLess(name(i), pivot))
            ++i;
        while (NameLess(pivot, name(j)))
            --j;
        if (i <= j) {
            SwapNames(names[i - 1], names[j - 1]);
            std::swap(left[i - 1], left[j - 1]);
            std::swap(top[i - 1], top[j - 1]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j)
        SortPlaces(names, left, top, lo, j);
    if (i < hi)
        SortPlaces(names, left, top, i, hi);
}
