// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading bitmap files: the error texts for missing, short, foreign, hostile and cut-off files,
// and the pixels of a good one.
#include "platform/picture_file.h"
#include "platform/platform_error.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <optional>

namespace {

using Bytes = std::vector<unsigned char>;

// Stores the low `size` bytes of value least significant first, as bitmap headers hold them,
// whatever the byte order of the machine. Nothing checks the range, so at + size must lie within
// bytes. Put(bytes, 28, 24, 2) leaves 24 at offset 28 and 0 at 29.
void Put(Bytes& bytes, std::size_t at, std::uint32_t value, int size)
{
    for (int k = 0; k < size; ++k)
        bytes[at + k] = static_cast<unsigned char>(value >> (8 * k));
}

// A 24-bit BI_RGB file with a BITMAPINFOHEADER; `rows` are given top row first, as RGB triples,
// and stored bottom-up (or top-down for a negative height), each padded to four bytes.
Bytes Bitmap24(int width, int height, const std::vector<std::vector<std::uint32_t>>& rows)
{
    // Rounds a row up to a multiple of four bytes: 3 pixels take 9 bytes and are stored in 12, 1
    // pixel takes 3 and is stored in 4.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int count = height < 0 ? -height : height;
    // 14 bytes of file header and 40 of info header precede the pixels. The zero fill supplies
    // what is not written below, such as the row padding and the compression field, where 0 means
    // BI_RGB.
    Bytes bytes(54 + std::size_t(rowBytes) * count, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put(bytes, 2, std::uint32_t(bytes.size()), 4);
    Put(bytes, 10, 54, 4);
    Put(bytes, 14, 40, 4);
    Put(bytes, 18, std::uint32_t(width), 4);
    // A negative height keeps its two's complement bits, -2 becoming 0xFFFFFFFE, which marks the
    // rows as top-down.
    Put(bytes, 22, std::uint32_t(height), 4);
    Put(bytes, 26, 1, 2);
    Put(bytes, 28, 24, 2);
    for (int y = 0; y < count; ++y) {
        // With height 2, row 0 is stored second; with -2 it is stored first.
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

const std::vector<std::vector<std::uint32_t>> kThreeByTwo = {
    {0xFF0000, 0x00FF00, 0x0000FF},
    {0x800000, 0xFFFFFF, 0x102030},
};

// Empty bytes differ from none: they would be written as a zero-length file, which loads as an
// empty picture instead of failing.
struct FileCase {
    const char* what;
    std::optional<Bytes> bytes; // none: no file at all
    const char* error;          // null: loads
};

} // namespace

TEST(PictureFile, BadFilesFailWithTheReadersText)
{
    Bytes truncated = Bitmap24(3, 2, kThreeByTwo);
    // The last stored row is 9 pixel bytes and 3 of padding, so dropping four bytes costs a byte
    // of colour too, not padding alone.
    truncated.resize(truncated.size() - 4);
    // This file and the next three are valid but for the fields overwritten, so a refusal comes
    // from those. Here the header claims 30,000,000,000 bytes of pixels in a 58-byte file.
    Bytes huge = Bitmap24(1, 1, {{0}});
    Put(huge, 18, 100000, 4);
    Put(huge, 22, 100000, 4);
    Bytes zeroWidth = Bitmap24(1, 1, {{0}});
    Put(zeroWidth, 18, 0, 4);
    Bytes oddBitCount = Bitmap24(1, 1, {{0}});
    Put(oddBitCount, 28, 7, 2);
    Bytes unknownHeader = Bitmap24(1, 1, {{0}});
    Put(unknownHeader, 14, 41, 4);
    // One byte short of the 14-byte file header, with the right signature, so only the length can
    // be at fault.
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
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // The relative name lets the expected text hold "x.bmp" as passed, without the temporary
        // path.
        ScopedCurrentFolder inFolder(folder.Path());
        if (c.bytes)
            folder.Write("x.bmp", *c.bytes);
        try {
            LoadPictureFile("x.bmp");
            ADD_FAILURE() << "loaded";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.Text(), c.error);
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

// Zero bytes give a null image and no exception, whereas the 5-byte file above throws.
TEST(PictureFile, AnEmptyFileIsAnEmptyPicture)
{
    TempFolder folder;
    folder.Write("empty.bmp", {});
    EXPECT_TRUE(LoadPictureFile(folder.Path("empty.bmp")).isNull());
}

TEST(PictureFile, RowsComeOutTopRowFirstInPlainColours)
{
    for (const int height : {2, -2}) {
        SCOPED_TRACE(height < 0 ? "top-down" : "bottom-up");
        TempFolder folder;
        folder.Write("good.bmp", Bitmap24(3, height, kThreeByTwo));
        const QImage image = LoadPictureFile(folder.Path("good.bmp"));
        ASSERT_EQ(image.size(), QSize(3, 2));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        // The file has no alpha, so each expected pixel gets 0xFF on top: 0x102030 must read back
        // as 0xFF102030.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(image.pixel(x, y), 0xFF000000u | kThreeByTwo[y][x]) << x << "," << y;
        EXPECT_EQ(image.pixel(0, 1), 0xFF800000u) << "the bottom-left pixel gives the see-through colour";
    }
}
