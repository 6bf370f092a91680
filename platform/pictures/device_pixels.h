// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing straight onto the pixels a painter paints, where it paints plainly: Qt's raster engine
// on a 32-bit image of its own, with no clip, opacity or composition of the painter's own. A
// picture put there pixel by pixel skips the toolkit's per-drawing work, which costs more than the
// copy for the small pictures of the window. And the pages of a new frame, claimed at once.
#pragma once

#include <QImage>
#include <QRegion>
#include <optional>

class QPainter;

struct DevicePixels {
    QImage* image;
    QRegion area; // the part of `placed` the painter may paint, in device pixels
};

// The device's pixels and the part of `placed` (device pixels) on them that the painter may
// paint; none where the painter does not paint plainly onto 32-bit pixels of its own (a
// printer, a recording, a clipped or half see-through painter).
std::optional<DevicePixels> PlainDevicePixels(QPainter& painter, QRect placed);

// Before painting that writes every pixel the painter may paint: where they lie on a frame new
// to memory (a window's first frame, one made after a change of screen, or the second of the two
// frames a Wayland window paints in turn), has the system give out all the pages under them in
// one call. Left alone, it gives them out one fault at a time as painting first writes each,
// which makes a large window's first frame a millisecond or more slower. Claims nothing where
// the painter does not paint on an image, where the frame's first page is already in memory (a
// frame painted before), or where the system cannot (Linux before 5.14): painting claims the
// pages then.
void ClaimNewFramePages(QPainter& painter);

// Copies the opaque `pixels` (32-bit, without alpha) from `source` (all of them if empty) onto
// the device's pixels from device pixel `at`, where the painter paints plainly; false, copying
// nothing, where it does not or `pixels` are not opaque 32-bit ones.
bool CopyOntoDevice(QPainter& painter, const QImage& pixels, QPoint at, QRect source = QRect());
