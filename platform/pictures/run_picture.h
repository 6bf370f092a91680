// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture kept as runs of equal pixels, row by row: a large picture of few colours (the built-in
// map, the stack of stages) takes a small part of its pixels' room and is put on the screen's
// pixels run by run as it is drawn (or, where it cannot be, unpacked a band of rows at a time),
// so its pixels never all lie in memory at once.
#pragma once

#include <QImage>

class QPainter;

struct RunPicture {
    int width = 0;
    int height = 0;
    const unsigned int* colours = nullptr;   // premultiplied ARGB, 0 for see-through
    const unsigned int* rowStarts = nullptr; // height + 1 indices: row y is runs[rowStarts[y]] up to runs[rowStarts[y + 1]]
    const unsigned int* runs = nullptr;      // each: its length in pixels << 16 | its colour's index

    explicit operator bool() const { return runs != nullptr; }
};

// The pixels a band has beyond the picture's width, which unpacking may write to.
inline constexpr int kRunSpare = 16;
// A band to unpack `rows` rows of `picture` into: premultiplied, kRunSpare pixels wider.
QImage UnpackBand(const RunPicture& picture, int rows);
// Rows top .. top + rows - 1 of `picture` into the first rows of `band`, from UnpackBand; the
// spare pixels at the end of each row are left undefined.
void UnpackRows(const RunPicture& picture, int top, int rows, QImage& band);
// The whole picture as premultiplied pixels.
QImage Unpacked(const RunPicture& picture);

// Draws `picture` with its top-left pixel on device pixel `at` of the painter's device, run by
// run straight onto the device's pixels, within the part the painter may paint, as drawing the
// unpacked pixels there would draw them: see-through runs leave what lies below, opaque ones cover
// it, and the others are blended over it. False, drawing nothing, where the painter does not draw
// plainly onto 32-bit pixels of its own (a printer, a transformed or clipped painter).
bool DrawRunsOnDevice(QPainter& painter, const RunPicture& picture, QPoint at);
