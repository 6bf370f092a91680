// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A small reader of BMP files for tests: the header fields and, for 8- and 24-bit BI_RGB, the pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

inline constexpr std::uint32_t kBiRgb = 0; // uncompressed

struct BmpImage {
    std::int32_t width = 0;
    std::int32_t height = 0;      // as stored: positive for bottom-up rows
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::vector<Rgb> pixels;      // top row first; filled only for 8- and 24-bit BI_RGB

    // Pixel (x, y) with y = 0 the top row, as the picture is shown.
    const Rgb& At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

// Reads the file; throws std::runtime_error when it is missing, short or not a BMP with a
// BITMAPINFOHEADER (or a later, larger info header).
BmpImage ReadBmp(const std::string& fileName);
