// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Unpacking runs of pixels, sixteen pixels to a step, and putting them on a painter's pixels run by run.
#include "platform/pictures/run_picture.h"

#include "platform/pictures/device_pixels.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <cwchar>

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

// Writes `colour` to exactly `count` pixels from `to`: four to a store, the last four stored
// over the ones before them so that no pixel is left to a loop of its own, and a long run by the
// C library's fill of wide characters where they are pixels' size (Linux; Windows' are half).
void FillExactly(unsigned int* to, int count, unsigned int colour)
{
    if (count >= 64) {
        if constexpr (sizeof(wchar_t) == sizeof(unsigned int))
            std::wmemset(reinterpret_cast<wchar_t*>(to), wchar_t(colour), size_t(count));
        else
            std::fill_n(to, count, colour);
        return;
    }
    if (count < 4) {
        for (int k = 0; k < count; ++k)
            to[k] = colour;
        return;
    }
    const Four four = {colour, colour, colour, colour};
    for (int k = 0; k < count - 4; k += 4)
        std::memcpy(to + k, &four, sizeof four);
    std::memcpy(to + count - 4, &four, sizeof four);
}

// x * a / 255 for each of the four channels of `x`, rounded as the toolkit's own blending rounds it.
unsigned int ChannelsTimes(unsigned int x, unsigned int a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffull) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffull) + 0x0080008000800080ull) >> 8;
    t &= 0x00ff00ff00ff00ffull;
    return unsigned(t) | unsigned(t >> 24);
}

// `count` pixels of `colour`, half see-through, blended over `to`.
void BlendRun(unsigned int* to, int count, unsigned int colour)
{
    const unsigned int through = 0xffu - (colour >> 24);
    for (int p = 0; p < count; ++p)
        to[p] = colour + ChannelsTimes(to[p], through);
}

// `count` pixels of `colour` over `to`: an opaque colour covers, a see-through one (0) leaves
// what lies there, and a half see-through one is blended over it. Most runs of a scaled picture
// are single pixels along its averaged edges, so those are stored here, without a call.
inline __attribute__((always_inline)) void PutRun(unsigned int* to, int count, unsigned int colour)
{
    if (colour >= 0xff000000u) {
        if (count == 1)
            *to = colour;
        else
            FillExactly(to, count, colour);
    } else if (colour != 0) {
        BlendRun(to, count, colour);
    }
}

// Pixels from..to - 1 of one row of runs (`runs` up to `last`) onto `line`, whose pixel 0 is
// the row's pixel 0.
void PutRow(const RunPicture& picture, unsigned int k, unsigned int last, int from, int to, unsigned int* line)
{
    const unsigned int* const runs = picture.runs;
    const unsigned int* const colours = picture.colours;
    if (from == 0 && to == picture.width) { // the whole row: no run is cut
        for (; k < last; ++k) {
            const int count = int(runs[k] >> 16);
            PutRun(line, count, colours[runs[k] & 0xffffu]);
            line += count;
        }
        return;
    }
    int x = 0;
    for (; k < last && x + int(runs[k] >> 16) <= from; ++k)
        x += int(runs[k] >> 16);
    for (; k < last && x < to; ++k) {
        const int end = x + int(runs[k] >> 16);
        const int left = x < from ? from : x;
        const int right = end < to ? end : to;
        PutRun(line + left, right - left, colours[runs[k] & 0xffffu]);
        x = end;
    }
}

} // namespace

bool DrawRunsOnDevice(QPainter& painter, const RunPicture& picture, QPoint at)
{
    const std::optional<DevicePixels> device = PlainDevicePixels(painter, QRect(at, QSize(picture.width, picture.height)));
    if (!device)
        return false;
    uchar* const bits = device->image->bits();
    const qsizetype stride = device->image->bytesPerLine();
    for (const QRect& part : device->area) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const int row = y - at.y();
            auto* line = reinterpret_cast<unsigned int*>(bits + y * stride) + at.x();
            PutRow(picture, picture.rowStarts[row], picture.rowStarts[row + 1], part.left() - at.x(),
                   part.right() + 1 - at.x(), line);
        }
    }
    return true;
}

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
