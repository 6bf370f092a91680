// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the pixels a painter paints plainly, and copying opaque pixels onto them.
#include "platform/device_pixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <cstring>

// Direct writing into the raster image behind a painter. PlainDevicePixels hands back that image
// with the part of `placed` open to writing, or nothing when clipping, opacity, composition mode
// or image format rules out a plain copy. CopyOntoDevice builds on it and returns false before
// touching a pixel, so its caller can still draw another way. Positions are device pixels; the
// painter's transform is not consulted.
std::optional<DevicePixels> PlainDevicePixels(QPainter& painter, QRect placed)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping() || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    // On shared image data, bits() would first make a deep copy, so only an unshared image is
    // accepted.
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) ||
        !image->isDetached())
        return std::nullopt;
    const QRegion clip = engine->systemClip();
    const QRect onImage = image->rect() & placed;
    // An empty system clip means no restriction, not nothing to paint.
    return DevicePixels{image, clip.isEmpty() ? QRegion(onImage) : clip & onImage};
}

bool CopyOntoDevice(QPainter& painter, const QImage& pixels, QPoint at, QRect source)
{
    if (pixels.format() != QImage::Format_RGB32)
        return false;
    const QRect from = source.isEmpty() ? pixels.rect() : source & pixels.rect();
    const std::optional<DevicePixels> device = PlainDevicePixels(painter, QRect(at, from.size()));
    if (!device)
        return false;
    uchar* const bits = device->image->bits();
    const qsizetype stride = device->image->bytesPerLine();
    // With `from` starting at (10, 5) and `at` (100, 50), shift is (-90, -45), so device pixel
    // (100, 50) reads source pixel (10, 5).
    const QPoint shift = from.topLeft() - at; // from a device pixel to its source pixel
    for (const QRect& part : device->area) {
        const std::size_t bytes = std::size_t(part.width()) * 4;
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(bits + y * stride + part.left() * 4,
                        pixels.constScanLine(y + shift.y()) + (part.left() + shift.x()) * 4, bytes);
    }
    return true;
}
