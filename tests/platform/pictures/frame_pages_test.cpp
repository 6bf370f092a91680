// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's new frame has the pages under its pixels claimed from the system in one go.
#include "platform/pictures/device_pixels.h"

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

void ClaimThrough(QPaintDevice& device)
{
    QPainter painter(&device);
    ClaimNewFramePages(painter);
}

} // namespace

// A new frame has all its pages claimed. One already painted (its first page in memory) is left
// alone: painting claims the rest of its pages as it writes them. A recording has no pages.
TEST(FramePages, ClaimsTheWholeOfANewFrame)
{
    if (!SystemClaimsAhead())
        GTEST_SKIP() << "this system cannot claim pages ahead of their use (Linux before 5.14)";
    FreshFrame fresh;
    ASSERT_EQ(fresh.PagesHeld(), 0);
    ClaimThrough(fresh.Image());
    EXPECT_EQ(fresh.PagesHeld(), fresh.Pages());

    FreshFrame painted;
    painted.Image().setPixel(0, 0, 0xff00a000u);
    ClaimThrough(painted.Image());
    EXPECT_EQ(painted.PagesHeld(), 1);

    QPicture recording;
    ClaimThrough(recording);
}
