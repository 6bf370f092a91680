// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the committed starter place file and map bitmaps against each other and the window's layout.
#include "place_store/place_file.h"
#include "place_store/place_table.h"
#include "tests/support/bmp_reader.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string kAssets = VENDRIMO_ASSETS_DIR;

constexpr int kStarterPlaces = 147;
// The map control: the 591 x 694 map stretched by whole pixels into 601 x 699 at window (408, 6).
constexpr int kMapWidth = 591, kMapHeight = 694;
constexpr int kControlLeft = 408, kControlTop = 6, kControlWidth = 601, kControlHeight = 699;
// The marker picture is 11 x 12 and centred on the place: its centre is (left + 5, top + 6).
constexpr int kMarkerCentreX = 5, kMarkerCentreY = 6;

constexpr Rgb kNeighbourRed{128, 0, 0};
constexpr Rgb kMarkPink{235, 139, 140};

// The starter file loaded the way the game loads it, from a copy so the asset is never opened for writing.
PlaceTable LoadStarterTable()
{
    TempFolder folder;
    std::filesystem::copy_file(kAssets + "/plaatsen.dat", folder.Path("plaatsen.dat"));
    PlaceTable table{};
    PlaceFile file(folder.Path("plaatsen.dat"));
    file.OpenOrCreate(table); // as at window creation; it finds the file and writes nothing
    file.Load(table);
    file.Close();
    return table;
}

bool IsPlaceName(const std::string& name)
{
    if (name.empty() || name.size() > static_cast<std::size_t>(kMaxNameLength))
        return false;
    for (char c : name)
        if (c != ' ' && (c < 'A' || c > 'Z'))
            return false;
    return true;
}

TEST(StarterPlaceFile, HoldsTheSortedPlacesWithMarkersOnTheMap)
{
    EXPECT_EQ(std::filesystem::file_size(kAssets + "/plaatsen.dat"), sizeof(PlaceTable));
    const PlaceTable table = LoadStarterTable();
    ASSERT_EQ(table.PlaceCount, kStarterPlaces);
    for (int place = 1; place <= kStarterPlaces; ++place) {
        const std::string name = PlaceNameText(table, place);
        SCOPED_TRACE("place " + std::to_string(place) + " " + name);
        EXPECT_TRUE(IsPlaceName(name));
        // std::string compares characters as unsigned bytes, the order the game sorts in.
        if (place > 1) {
            EXPECT_LT(PlaceNameText(table, place - 1), name);
        }
        const int centreX = MarkerLeftOf(table, place) + kMarkerCentreX;
        const int centreY = MarkerTopOf(table, place) + kMarkerCentreY;
        EXPECT_GE(centreX, kControlLeft);
        EXPECT_LT(centreX, kControlLeft + kControlWidth);
        EXPECT_GE(centreY, kControlTop);
        EXPECT_LT(centreY, kControlTop + kControlHeight);
    }
}

TEST(StarterPlaceFile, LeavesEverySlotAfterTheLastPlaceZero)
{
    const PlaceTable table = LoadStarterTable();
    for (int place = kStarterPlaces + 1; place <= kMaxPlaces; ++place) {
        SCOPED_TRACE("place " + std::to_string(place));
        for (std::uint8_t byte : PlaceNameOf(table, place).bytes)
            EXPECT_EQ(byte, 0);
        EXPECT_EQ(MarkerLeftOf(table, place), 0);
        EXPECT_EQ(MarkerTopOf(table, place), 0);
    }
}

class MapWithPlaces : public testing::TestWithParam<const char*> {};

// The window shows control pixel (x, y) as map pixel (x * 591 / 601, y * 694 / 699), rounded down.
TEST_P(MapWithPlaces, ShowsTheCentreOfAMarkUnderEveryMarker)
{
    const BmpImage map = ReadBmp(kAssets + "/" + GetParam());
    ASSERT_EQ(map.pixels.size(), static_cast<std::size_t>(kMapWidth * kMapHeight));
    const PlaceTable table = LoadStarterTable();
    for (int place = 1; place <= table.PlaceCount; ++place) {
        SCOPED_TRACE(PlaceNameText(table, place));
        const int controlX = MarkerLeftOf(table, place) + kMarkerCentreX - kControlLeft;
        const int controlY = MarkerTopOf(table, place) + kMarkerCentreY - kControlTop;
        ASSERT_TRUE(controlX >= 0 && controlX < kControlWidth && controlY >= 0 && controlY < kControlHeight);
        const int mapX = controlX * kMapWidth / kControlWidth;
        const int mapY = controlY * kMapHeight / kControlHeight;
        ASSERT_TRUE(mapX >= 1 && mapX < kMapWidth - 1 && mapY >= 1 && mapY < kMapHeight - 1);
        // The pixel is the middle of the 3 x 3 pink centre, not merely one of its edge pixels.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                EXPECT_EQ(map.At(mapX + dx, mapY + dy), kMarkPink) << "at map (" << mapX + dx << ", " << mapY + dy << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(StarterMaps, MapWithPlaces, testing::Values("map.bmp", "kaartnedplaatsen.bmp"));

class StarterBitmap : public testing::TestWithParam<const char*> {};

TEST_P(StarterBitmap, IsAnUncompressedBottomUp24BitMapWithRedBottomLeft)
{
    const BmpImage map = ReadBmp(kAssets + "/" + GetParam());
    EXPECT_EQ(map.width, kMapWidth);
    EXPECT_EQ(map.height, kMapHeight); // positive: rows stored bottom-up
    EXPECT_EQ(map.bitCount, 24);
    EXPECT_EQ(map.compression, kBiRgb);
    ASSERT_EQ(map.pixels.size(), static_cast<std::size_t>(kMapWidth * kMapHeight));
    // The window treats the bottom-left colour as see-through, so it must be the neighbours' red.
    EXPECT_EQ(map.At(0, kMapHeight - 1), kNeighbourRed);
}

INSTANTIATE_TEST_SUITE_P(StarterMaps, StarterBitmap,
                         testing::Values("map.bmp", "kaartnedplaatsen.bmp", "kaartnedzonderplaatsen.bmp"));

TEST(StarterMaps, MapWithoutPlacesHasNoPinkPixel)
{
    const BmpImage map = ReadBmp(kAssets + "/kaartnedzonderplaatsen.bmp");
    ASSERT_EQ(map.pixels.size(), static_cast<std::size_t>(kMapWidth * kMapHeight));
    int pinkPixels = 0;
    for (const Rgb& pixel : map.pixels)
        pinkPixels += pixel == kMarkPink;
    EXPECT_EQ(pinkPixels, 0);
}

} // namespace
