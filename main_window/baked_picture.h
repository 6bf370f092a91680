// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A picture as the build baked it into the program's read-only data (tools/pictures/).
#pragma once

enum class BakedFormat {
    Opaque,            // 32-bit 0xffRRGGBB
    Premultiplied,     // 32-bit premultiplied ARGB, see-through pixels 0
    Indexed,           // 8-bit indices into `colours`, the picture's own palette
    PremultipliedRuns, // the same as Premultiplied kept as runs of `colours`: `pixels` holds the
                       // rows' starts, then the runs (RunPicture)
};

struct BakedPicture {
    const unsigned char* pixels;
    int width;
    int height;
    int bytesPerLine;
    BakedFormat format;
    const unsigned int* colours;           // Indexed and PremultipliedRuns only
    const unsigned int* seeThroughColours; // Indexed only: `colours`, the bottom-left pixel's one transparent
    int colourCount;
};
