// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Unpacking runs of pixels, sixteen pixels to a step.
#include "platform/run_picture.h"

#include <cstring>

namespace {

using Four = unsigned int __attribute__((vector_size(16))); // four pixels in one store

// Writes `colour` to whole steps of sixteen pixels from `to` until `end` is covered, so up to
// fifteen pixels past it, which the next run (or the band's spare pixels) takes back.
void Fill(unsigned int* to, const unsigned int* end, unsigned int colour)
{
    const Four four = {colour, colour, colour, colour};
    for (; to < end; to += 16) {
        std::memcpy(to, &four, sizeof four);
        std::memcpy(to + 4, &four, sizeof four);
        std::memcpy(to + 8, &four, sizeof four);
        std::memcpy(to + 12, &four, sizeof four);
    }
}

} // namespace

void UnpackRows(const RunPicture& picture, int top, int rows, QImage& band)
{
    Q_ASSERT(band.width() >= picture.width + kRunSpare && band.height() >= rows);
    // Read once: the pixels written could be the picture's fields for all the compiler knows.
    const unsigned int* const colours = picture.colours;
    const unsigned int* const runs = picture.runs;
    const unsigned int* const starts = picture.rowStarts + top;
    uchar* line = band.bits();
    const qsizetype stride = band.bytesPerLine();
    for (int row = 0; row < rows; ++row, line += stride) {
        auto* to = reinterpret_cast<unsigned int*>(line);
        for (unsigned int k = starts[row], last = starts[row + 1]; k < last; ++k) {
            const unsigned int run = runs[k];
            unsigned int* end = to + (run >> 16);
            Fill(to, end, colours[run & 0xffffu]);
            to = end;
        }
    }
}

QImage UnpackBand(const RunPicture& picture, int rows)
{
    return QImage(picture.width + kRunSpare, rows, QImage::Format_ARGB32_Premultiplied);
}

QImage Unpacked(const RunPicture& picture)
{
    if (!picture)
        return {};
    QImage band = UnpackBand(picture, picture.height);
    UnpackRows(picture, 0, picture.height, band);
    return band.copy(0, 0, picture.width, picture.height);
}
