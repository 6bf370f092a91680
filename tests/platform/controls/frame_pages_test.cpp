// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's new frame has the pages under its pixels claimed from the system in one go, once.
#include "platform/device_pixels.h"

#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSide = 512; // a square frame of 32-bit pixels, a whole number of pages

// Fresh memory for a frame, none of its pages given out yet.
class FreshFrame {
public:
    FreshFrame()
        : m_bytes(std::size_t(kSide) * kSide * 4),
          m_memory(mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)),
          m_image(static_cast<uchar*>(m_memory), kSide, kSide, kSide * 4, QImage::Format_RGB32)
    {
    }
    ~FreshFrame() { munmap(m_memory, m_bytes); }
    FreshFrame(const FreshFrame&) = delete;
    FreshFrame& operator=(const FreshFrame&) = delete;

    QImage& Image() { return m_image; }
    int PagesHeld() const
    {
        std::vector<unsigned char> held(m_bytes / std::size_t(sysconf(_SC_PAGESIZE)));
        mincore(m_memory, m_bytes, held.data());
        int count = 0;
        for (const unsigned char page : held)
            count += page & 1;
        return count;
    }
    int Pages() const { return int(m_bytes / std::size_t(sysconf(_SC_PAGESIZE))); }
    void GiveBack() { madvise(m_memory, m_bytes, MADV_DONTNEED); }

private:
    std::size_t m_bytes;
    void* m_memory;
    QImage m_image;
};

bool SystemClaimsAhead()
{
#ifdef MADV_POPULATE_WRITE
    FreshFrame scratch;
    return madvise(scratch.Image().bits(), 4096, MADV_POPULATE_WRITE) == 0;
#else
    return false;
#endif
}

} // namespace

// The first paint of a frame claims all its pages; painting the same frame again claims none
// (its pages given back stay so), and another frame has its own claimed. A recording has none.
TEST(FramePages, ClaimsEachNewFrameOnce)
{
    if (!SystemClaimsAhead())
        GTEST_SKIP() << "this system cannot claim pages ahead of their use (Linux before 5.14)";
    FramePages pages;
    FreshFrame first;
    ASSERT_EQ(first.PagesHeld(), 0);
    {
        QPainter painter(&first.Image());
        pages.ClaimNew(painter);
    }
    EXPECT_EQ(first.PagesHeld(), first.Pages());

    first.GiveBack();
    ASSERT_EQ(first.PagesHeld(), 0);
    {
        QPainter painter(&first.Image());
        pages.ClaimNew(painter);
    }
    EXPECT_EQ(first.PagesHeld(), 0) << "a frame already claimed is not claimed again";

    FreshFrame second;
    {
        QPainter painter(&second.Image());
        pages.ClaimNew(painter);
    }
    EXPECT_EQ(second.PagesHeld(), second.Pages());

    QPicture recording;
    QPainter recorder(&recording);
    pages.ClaimNew(recorder);
}
