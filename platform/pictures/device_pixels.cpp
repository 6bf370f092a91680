// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the pixels a painter paints plainly, copying opaque pixels onto them, and claiming the
// pages of a new frame.
#include "platform/pictures/device_pixels.h"

#include "platform/pictures/memory_pages.h"

#include <QPaintEngine>
#include <QPainter>
#include <cstdint>
#include <cstring>

namespace {

// The image `engine` paints on; null where it paints on anything else.
QImage* EngineImage(const QPaintEngine* engine)
{
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

// The part of `onImage` (device pixels) that the system lets `engine` paint.
QRegion AllowedPart(const QPaintEngine& engine, QRect onImage)
{
    const QRegion clip = engine.systemClip(); // empty for all of the device
    return clip.isEmpty() ? QRegion(onImage) : clip & onImage;
}

} // namespace

std::optional<DevicePixels> PlainDevicePixels(QPainter& painter, QRect placed)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping() || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    QImage* image = EngineImage(engine);
    if (!image || (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) ||
        !image->isDetached())
        return std::nullopt;
    return DevicePixels{image, AllowedPart(*engine, image->rect() & placed)};
}

void ClaimNewFramePages(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QImage* image = EngineImage(engine);
    if (!image)
        return;
    const QRect area = AllowedPart(*engine, image->rect()).boundingRect();
    if (area.isEmpty())
        return;
    const qsizetype pixelBytes = image->depth() / 8;
    ClaimNewPages(image->constScanLine(area.top()) + area.left() * pixelBytes,
                  image->constScanLine(area.bottom()) + (area.right() + 1) * pixelBytes);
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
    const QPoint shift = from.topLeft() - at; // from a device pixel to its source pixel
    for (const QRect& part : device->area) {
        const std::size_t bytes = std::size_t(part.width()) * 4;
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(bits + y * stride + part.left() * 4,
                        pixels.constScanLine(y + shift.y()) + (part.left() + shift.x()) * 4, bytes);
    }
    return true;
}
