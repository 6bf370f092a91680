// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every built-in picture exists at its own size and drawn at twice the size, and the two show the
// same: each double-size picture, averaged down over 2 x 2 pixels, is close to the single one.
// Read with Qt's own bitmap reader, not the program's.
#include <algorithm>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

const std::string kAssets = VENDRIMO_ASSETS_DIR;

struct Closeness {
    double meanDifference = 0; // per channel, over all pixels
    double farShare = 0;       // share of pixels with a channel off by more than 64
};

// `single` against `doubled` averaged over 2 x 2 blocks.
Closeness Compare(const QImage& single, const QImage& doubled)
{
    double total = 0;
    int far = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            const QRgb one = single.pixel(x, y);
            const QRgb block[] = {doubled.pixel(2 * x, 2 * y), doubled.pixel(2 * x + 1, 2 * y),
                                  doubled.pixel(2 * x, 2 * y + 1), doubled.pixel(2 * x + 1, 2 * y + 1)};
            double worst = 0;
            for (int shift : {16, 8, 0}) {
                double average = 0;
                for (QRgb pixel : block)
                    average += ((pixel >> shift) & 0xFF) / 4.0;
                const double difference = std::abs(average - ((one >> shift) & 0xFF));
                total += difference / 3;
                worst = std::max(worst, difference);
            }
            far += worst > 64;
        }
    const double pixels = double(single.width()) * single.height();
    return {total / pixels, far / pixels};
}

QImage Read(const std::string& name)
{
    QImage image(QString::fromStdString(kAssets + "/" + name));
    return image.convertToFormat(QImage::Format_RGB32);
}

struct Pair {
    const char* name;
    int width, height; // of the single-size picture
    double meanLimit, farLimit;
};

void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.name; }

class DoubleSizePicture : public testing::TestWithParam<Pair> {};

TEST_P(DoubleSizePicture, IsTwiceTheSizeAndShowsTheSame)
{
    const Pair& pair = GetParam();
    const QImage single = Read(std::string(pair.name) + ".bmp");
    const QImage doubled = Read(std::string(pair.name) + "@2x.bmp");
    ASSERT_EQ(single.size(), QSize(pair.width, pair.height));
    ASSERT_EQ(doubled.size(), QSize(2 * pair.width, 2 * pair.height));
    EXPECT_EQ(doubled.pixel(0, doubled.height() - 1), single.pixel(0, single.height() - 1))
        << "the see-through colour of the bottom-left pixel";
    const Closeness closeness = Compare(single, doubled);
    EXPECT_LE(closeness.meanDifference, pair.meanLimit);
    EXPECT_LE(closeness.farShare, pair.farLimit);
}

// The icon is designed afresh at 64 pixels (it gains a face), so it may differ more.
INSTANTIATE_TEST_SUITE_P(
    BuiltIn, DoubleSizePicture,
    testing::Values(Pair{"key_tile", 24, 23, 3, 0.01}, Pair{"button", 92, 23, 3, 0.01}, Pair{"marker", 11, 11, 3, 0.01},
                    Pair{"icon", 32, 32, 12, 0.1}, Pair{"stage01", 200, 210, 3, 0.01}, Pair{"stage02", 200, 210, 3, 0.01},
                    Pair{"stage03", 200, 210, 3, 0.01}, Pair{"stage04", 200, 210, 3, 0.01},
                    Pair{"stage05", 200, 210, 3, 0.01}, Pair{"stage06", 200, 210, 3, 0.01},
                    Pair{"stage07", 200, 210, 3, 0.01}, Pair{"stage08", 200, 210, 3, 0.01},
                    Pair{"stage09", 200, 210, 3, 0.01}, Pair{"stage10", 200, 210, 3, 0.01},
                    Pair{"stage11", 200, 210, 3, 0.01}, Pair{"stage12", 200, 210, 3, 0.01},
                    Pair{"stage13", 200, 210, 3, 0.01}),
    [](const testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

// The double-size map covers the map control at 200 %: it matches the map as the control
// stretches it, 591 x 694 into 601 x 699 by whole pixels; with the starter marks and without.
class DoubleSizeMap : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(DoubleSizeMap, IsTheStretchedMapAtTwiceTheControlSize)
{
    const QImage map = Read(GetParam().first);
    const QImage doubled = Read(GetParam().second);
    ASSERT_EQ(map.size(), QSize(591, 694));
    ASSERT_EQ(doubled.size(), QSize(1202, 1398));
    QImage stretched(601, 699, QImage::Format_RGB32);
    for (int y = 0; y < 699; ++y)
        for (int x = 0; x < 601; ++x)
            stretched.setPixel(x, y, map.pixel(x * 591 / 601, y * 694 / 699));
    EXPECT_EQ(doubled.pixel(0, 1397), qRgb(128, 0, 0)) << "the neighbours' red, see-through";
    const Closeness closeness = Compare(stretched, doubled);
    EXPECT_LE(closeness.meanDifference, 3);
    EXPECT_LE(closeness.farShare, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Maps, DoubleSizeMap,
                         testing::Values(std::pair{"map.bmp", "map@2x.bmp"},
                                         std::pair{"kaartnedzonderplaatsen.bmp", "map_unmarked@2x.bmp"}));

} // namespace
