// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a bitmap file into a picture, with the error texts the user sees when it fails.
#pragma once

#include <QImage>
#include <string>

// Reads the bitmap file `fileName` whole (whole_file.h, with its cap kLargestWholeFile). A file of
// 0 bytes gives an empty picture. Raises PlatformError with "Cannot open file <fileName>" (also for
// a folder), "Stream read error" (1 to 13 bytes, or a read that fails) or "Bitmap image is not
// valid" (not "BM", a bitmap that cannot be decoded, one larger than kMaxPicturePixels, or a file
// larger than kLargestWholeFile).
QImage LoadPictureFile(const std::string& fileName);

// The same checks and decoding on bytes already read.
QImage DecodePicture(const QByteArray& bytes);

// No picture may hold more pixels than this (the largest the game draws is 601 x 699).
inline constexpr long long kMaxPicturePixels = 4096LL * 4096LL;
