// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture given as runs of pixels draws exactly those pixels, its see-through runs showing what
// lies beneath, across the bands it is unpacked in, and hands back the same pixels.
#include "platform/controls/picture.h"

#include <QPainter>
#include <QPicture>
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

// Put straight onto 32-bit pixels, the runs give exactly what the toolkit's drawing of their
// unpacked pixels gives, half-transparent runs blended alike, wherever the picture lies on the
// target (partly off it included).
TEST(RunPicture, PutOnPixelsAsTheToolkitDrawsThem)
{
    const unsigned int colours[] = {0u, 0xffff0000u, 0x80402000u, 0x01010101u, 0xfe7f3f1fu};
    std::vector<unsigned int> starts{0};
    std::vector<unsigned int> runs;
    for (int y = 0; y < 9; ++y) {
        for (int k = 0; k < 7; ++k)
            runs.push_back(unsigned(1 + (k * 5 + y) % 6) << 16 | unsigned((k + y) % 5));
        starts.push_back(unsigned(runs.size()));
    }
    int width = 0;
    for (unsigned int k = 0; k < starts[1]; ++k)
        width += int(runs[k] >> 16);
    std::vector<unsigned int> rows(runs); // every row as wide as the first
    for (int y = 1; y < 9; ++y) {
        int w = 0;
        for (unsigned int k = starts[size_t(y)]; k < starts[size_t(y) + 1]; ++k)
            w += int(runs[k] >> 16);
        rows[starts[size_t(y) + 1] - 1] += unsigned(width - w) << 16;
    }
    const RunPicture picture{width, 9, colours, starts.data(), rows.data()};
    const QImage pixels = Unpacked(picture);

    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const QPoint at : {QPoint(3, 2), QPoint(-4, -3), QPoint(20, 8)}) {
            QImage ground(28, 14, format);
            for (int y = 0; y < ground.height(); ++y)
                for (int x = 0; x < ground.width(); ++x)
                    ground.setPixel(x, y, qRgb(x * 9, y * 17, 200 - x * 5));
            QImage expected = ground;
            {
                QPainter painter(&expected);
                painter.drawImage(at, pixels);
            }
            QImage put = ground;
            {
                QPainter painter(&put);
                ASSERT_TRUE(DrawRunsOnDevice(painter, picture, at));
            }
            EXPECT_EQ(put, expected) << "format " << format << " at " << at.x() << "," << at.y();
        }
}

// Where the painter does not paint plainly onto pixels of its own (a recording, a clip), nothing
// is put.
TEST(RunPicture, LeavesOtherTargetsToTheToolkit)
{
    const Runs runs;
    QPicture recording;
    QPainter recorder(&recording);
    EXPECT_FALSE(DrawRunsOnDevice(recorder, runs.Picture(), {}));
    QImage image(50, 80, QImage::Format_RGB32);
    QPainter clipped(&image);
    clipped.setClipRect(0, 0, 10, 10);
    EXPECT_FALSE(DrawRunsOnDevice(clipped, runs.Picture(), {}));
}
