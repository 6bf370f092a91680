// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture given as runs of pixels draws exactly those pixels, its see-through runs showing what
// lies beneath, across the bands it is unpacked in, and hands back the same pixels.
#include "platform/picture.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kWidth = 41;
constexpr int kHeight = 70; // more than two bands of rows
const QColor kGround(0, 128, 0);
const unsigned int kColours[] = {0u, 0xffff0000u, 0xff0000ffu}; // see-through, red, blue

// Row y: 1 to 3 see-through pixels, 16 red ones (a run of exactly one step), then blue; every
// tenth row one pixel of each.
unsigned int Colour(int x, int y)
{
    if (y % 10 == 9)
        return kColours[x % 3];
    const int clear = y % 3 + 1;
    return x < clear ? kColours[0] : x < clear + 16 ? kColours[1] : kColours[2];
}

struct Runs {
    std::vector<unsigned int> starts{0};
    std::vector<unsigned int> runs;

    Runs()
    {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth;) {
                int end = x;
                while (end < kWidth && Colour(end, y) == Colour(x, y))
                    ++end;
                const unsigned int index = Colour(x, y) == kColours[0] ? 0 : Colour(x, y) == kColours[1] ? 1 : 2;
                runs.push_back(unsigned(end - x) << 16 | index);
                x = end;
            }
            starts.push_back(unsigned(runs.size()));
        }
    }
    RunPicture Picture() const { return {kWidth, kHeight, kColours, starts.data(), runs.data()}; }
};

} // namespace

TEST(RunPicture, DrawsItsPixelsOverWhatLiesBeneath)
{
    const Runs runs;
    QWidget window;
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, kGround);
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    window.resize(60, 80);
    auto* picture = new Picture(&window, {5, 3, kWidth, kHeight}, Stretch::No, SeeThrough::Yes);
    picture->SetPreparedPicture(runs.Picture());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QImage shot = window.grab().toImage();
    const QImage given = picture->Image();
    ASSERT_EQ(given.size(), QSize(kWidth, kHeight));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const unsigned int colour = Colour(x, y);
            ASSERT_EQ(shot.pixelColor(5 + x, 3 + y), colour ? QColor::fromRgba(colour) : kGround) << x << "," << y;
            ASSERT_EQ(given.pixel(x, y), colour) << x << "," << y;
        }
    EXPECT_EQ(shot.pixelColor(5 + kWidth, 3), kGround) << "nothing past its right edge";
}
