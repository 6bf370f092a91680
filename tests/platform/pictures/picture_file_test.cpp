// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading bitmap files: the error texts for missing, short, foreign, hostile and cut-off files,
// and the pixels of good ones.
#include "platform/files/platform_error.h"
#include "platform/pictures/picture_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <optional>

namespace {

using Bytes = std::vector<unsigned char>;

void Put(Bytes& bytes, std::size_t at, std::uint32_t value, int size)
{
    for (int k = 0; k < size; ++k)
        bytes[at + k] = static_cast<unsigned char>(value >> (8 * k));
}

// A 24-bit BI_RGB file with a BITMAPINFOHEADER; `rows` are given top row first, as RGB triples,
// and stored bottom-up (or top-down for a negative height), each padded to four bytes.
Bytes Bitmap24(int width, int height, const std::vector<std::vector<std::uint32_t>>& rows)
{
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int count = height < 0 ? -height : height;
    Bytes bytes(54 + std::size_t(rowBytes) * count, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put(bytes, 2, std::uint32_t(bytes.size()), 4);
    Put(bytes, 10, 54, 4);
    Put(bytes, 14, 40, 4);
    Put(bytes, 18, std::uint32_t(width), 4);
    Put(bytes, 22, std::uint32_t(height), 4);
    Put(bytes, 26, 1, 2);
    Put(bytes, 28, 24, 2);
    for (int y = 0; y < count; ++y) {
        const int stored = height < 0 ? y : count - 1 - y;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = rows[y][x];
            const std::size_t at = 54 + std::size_t(stored) * rowBytes + std::size_t(x) * 3;
            bytes[at] = rgb & 0xFF;             // blue
            bytes[at + 1] = (rgb >> 8) & 0xFF;  // green
            bytes[at + 2] = (rgb >> 16) & 0xFF; // red
        }
    }
    return bytes;
}

// An 8-bit BI_RGB file with a BITMAPINFOHEADER and `palette` (RGB values) as its colours used;
// `rows` are palette indices, top row first, stored as in Bitmap24, each padded to four bytes
// with `padding`. `compression` 1 (run-length) takes `rle` as the pixel data instead.
Bytes Bitmap8(int width, int height, const std::vector<std::uint32_t>& palette,
              const std::vector<std::vector<unsigned char>>& rows, unsigned char padding = 0, int compression = 0,
              const Bytes& rle = {})
{
    const int rowBytes = (width + 3) / 4 * 4;
    const int count = height < 0 ? -height : height;
    const std::size_t start = 54 + 4 * palette.size();
    Bytes bytes(start, 0);
    if (compression == 0)
        bytes.resize(start + std::size_t(rowBytes) * count, padding);
    else
        bytes.insert(bytes.end(), rle.begin(), rle.end());
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put(bytes, 2, std::uint32_t(bytes.size()), 4);
    Put(bytes, 10, std::uint32_t(start), 4);
    Put(bytes, 14, 40, 4);
    Put(bytes, 18, std::uint32_t(width), 4);
    Put(bytes, 22, std::uint32_t(height), 4);
    Put(bytes, 26, 1, 2);
    Put(bytes, 28, 8, 2);
    Put(bytes, 30, std::uint32_t(compression), 4);
    Put(bytes, 46, std::uint32_t(palette.size()), 4);
    for (std::size_t k = 0; k < palette.size(); ++k)
        Put(bytes, 54 + 4 * k, palette[k], 3); // blue, green, red, then a zero byte
    for (int y = 0; compression == 0 && y < count; ++y) {
        const int stored = height < 0 ? y : count - 1 - y;
        for (int x = 0; x < width; ++x)
            bytes[start + std::size_t(stored) * rowBytes + std::size_t(x)] = rows[y][x];
    }
    return bytes;
}

// A run-length coded 8-bit picture of any size in a few bytes: nothing but an end of bitmap.
Bytes Blank8(int width, int height) { return Bitmap8(width, height, {0x000000, 0xFFFFFF}, {}, 0, 1, {0, 1}); }

const std::vector<std::vector<std::uint32_t>> kThreeByTwo = {
    {0xFF0000, 0x00FF00, 0x0000FF},
    {0x800000, 0xFFFFFF, 0x102030},
};

struct FileCase {
    const char* what;
    std::optional<Bytes> bytes; // none: no file at all
    const char* error;          // null: it loads
};

} // namespace

TEST(PictureFile, FilesLoadOrFailWithTheReadersText)
{
    Bytes truncated = Bitmap24(3, 2, kThreeByTwo);
    truncated.resize(truncated.size() - 4);
    Bytes huge = Bitmap24(1, 1, {{0}});
    Put(huge, 18, 100000, 4);
    Put(huge, 22, 100000, 4);
    Bytes zeroWidth = Bitmap24(1, 1, {{0}});
    Put(zeroWidth, 18, 0, 4);
    Bytes oddBitCount = Bitmap24(1, 1, {{0}});
    Put(oddBitCount, 28, 7, 2);
    Bytes unknownHeader = Bitmap24(1, 1, {{0}});
    Put(unknownHeader, 14, 41, 4);
    Bytes shortBm(13, 0);
    shortBm[0] = 'B';
    shortBm[1] = 'M';

    const FileCase cases[] = {
        {"missing", std::nullopt, "Cannot open file x.bmp"},
        {"5 bytes", Bytes{'B', 'M', 0, 0, 0}, "Stream read error"},
        {"13 bytes starting BM", shortBm, "Stream read error"},
        {"20 bytes, not BM", Bytes(20, 'x'), "Bitmap image is not valid"},
        {"100000 x 100000", huge, "Bitmap image is not valid"},
        {"width 0", zeroWidth, "Bitmap image is not valid"},
        {"7 bits a pixel", oddBitCount, "Bitmap image is not valid"},
        {"unknown info header", unknownHeader, "Bitmap image is not valid"},
        {"cut off", truncated, "Bitmap image is not valid"},
        // The size limit alone: files that pass every other check.
        {"4096 x 4096, run-length coded", Blank8(4096, 4096), nullptr},
        {"4097 x 4096, run-length coded", Blank8(4097, 4096), "Bitmap image is not valid"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ScopedCurrentFolder inFolder(folder.Path());
        if (c.bytes)
            folder.Write("x.bmp", *c.bytes);
        try {
            const QImage image = LoadPictureFile("x.bmp");
            EXPECT_EQ(c.error, nullptr) << "loaded";
            EXPECT_FALSE(image.isNull());
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.Text(), c.error ? c.error : "(loads)");
        }
    }
}

TEST(PictureFile, AFolderCannotBeOpened)
{
    TempFolder folder;
    try {
        LoadPictureFile(folder.Path());
        ADD_FAILURE() << "loaded";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.Text(), "Cannot open file " + folder.Path());
    }
}

TEST(PictureFile, AnEmptyFileIsAnEmptyPicture)
{
    TempFolder folder;
    folder.Write("empty.bmp", {});
    EXPECT_TRUE(LoadPictureFile(folder.Path("empty.bmp")).isNull());
}

TEST(PictureFile, RowsComeOutTopRowFirstInPlainColours)
{
    // The 8-bit rows are padded with an index the palette has, and index 9 lies past its two
    // colours: it shows black.
    const std::vector<std::uint32_t> palette = {0x102030, 0xF0E0D0};
    const std::vector<std::vector<unsigned char>> indices = {{1, 0, 9}, {0, 1, 1}};
    const std::vector<std::vector<std::uint32_t>> indexed = {{0xF0E0D0, 0x102030, 0x000000},
                                                             {0x102030, 0xF0E0D0, 0xF0E0D0}};
    // Run-length data that ends after a run of two at the bottom left: the rest is colour 0.
    const std::vector<std::vector<std::uint32_t>> skipped = {{0x102030, 0x102030, 0x102030},
                                                             {0xF0E0D0, 0xF0E0D0, 0x102030}};
    const struct {
        const char* what;
        Bytes bytes;
        const std::vector<std::vector<std::uint32_t>>& rows;
    } cases[] = {
        {"24-bit bottom-up", Bitmap24(3, 2, kThreeByTwo), kThreeByTwo},
        {"24-bit top-down", Bitmap24(3, -2, kThreeByTwo), kThreeByTwo},
        {"8-bit bottom-up", Bitmap8(3, 2, palette, indices, 1), indexed},
        {"8-bit top-down", Bitmap8(3, -2, palette, indices, 1), indexed},
        {"8-bit run-length, cut short", Bitmap8(3, 2, palette, {}, 0, 1, {2, 1, 0, 1}), skipped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.Write("good.bmp", c.bytes);
        const QImage image = LoadPictureFile(folder.Path("good.bmp"));
        ASSERT_EQ(image.size(), QSize(3, 2));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(image.pixel(x, y), 0xFF000000u | c.rows[y][x]) << x << "," << y;
    }
}
