// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Parses the BMP file and info headers and unpacks 24-bit rows, and 8-bit rows through their palette,
// each padded to 4 bytes, in either row order.
#include "tests/support/bmp_reader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

std::uint32_t Little(const std::vector<unsigned char>& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(offset + i);
    return value;
}

} // namespace

BmpImage ReadBmp(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + fileName);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        throw std::runtime_error(fileName + " is not a bitmap file");
    if (Little(bytes, 14, 4) < kInfoHeaderSize)
        throw std::runtime_error(fileName + " has an info header older than BITMAPINFOHEADER");

    BmpImage image;
    const std::uint32_t pixelOffset = Little(bytes, 10, 4);
    image.width = static_cast<std::int32_t>(Little(bytes, 18, 4));
    image.height = static_cast<std::int32_t>(Little(bytes, 22, 4));
    image.bitCount = static_cast<std::uint16_t>(Little(bytes, 28, 2));
    image.compression = Little(bytes, 30, 4);
    if ((image.bitCount != 24 && image.bitCount != 8) || image.compression != kBiRgb || image.width <= 0 ||
        image.height == 0)
        return image;

    // An 8-bit picture's palette follows the info header: blue, green, red and a spare byte per
    // colour, as many as the header says are used (all 256 when it says 0).
    std::vector<Rgb> palette;
    if (image.bitCount == 8) {
        const std::uint32_t used = Little(bytes, 46, 4);
        const std::size_t start = kFileHeaderSize + Little(bytes, 14, 4);
        for (std::size_t k = 0; k < (used ? used : 256); ++k)
            palette.push_back(Rgb{bytes.at(start + 4 * k + 2), bytes.at(start + 4 * k + 1), bytes.at(start + 4 * k)});
    }
    const std::size_t rows = static_cast<std::size_t>(std::abs(image.height));
    const std::size_t columns = static_cast<std::size_t>(image.width);
    const std::size_t pixelBytes = image.bitCount / 8;
    const std::size_t stride = (columns * pixelBytes + 3) / 4 * 4;
    if (pixelOffset + stride * rows > bytes.size())
        throw std::runtime_error(fileName + " is shorter than its pixel rows");
    image.pixels.resize(columns * rows);
    for (std::size_t y = 0; y < rows; ++y) {
        const std::size_t storedRow = image.height > 0 ? rows - 1 - y : y;
        const unsigned char* source = bytes.data() + pixelOffset + storedRow * stride;
        for (std::size_t x = 0; x < columns; ++x, source += pixelBytes)
            image.pixels[y * columns + x] = pixelBytes == 3 ? Rgb{source[2], source[1], source[0]} : palette.at(*source);
    }
    return image;
}
