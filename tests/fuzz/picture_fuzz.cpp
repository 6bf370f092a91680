// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as an editor map file, loaded by the map control's own file load
// (stretched, see-through colour), or refused with the reader's text while the control keeps its
// picture. Header checks must stop huge pictures before any allocation. Wherever Qt's reader alone
// accepts the bytes, the control holds the picture Qt reads, pixel for pixel, so that the game's
// checks and its filling of skipped run-length pixels change nothing else; and what the control
// draws is that picture stretched by whole pixels with its see-through colour showing the window.
// The control is the map at a tenth of its size: scaling and masking take the same paths, and a
// decoded picture costs 4,000 pixels to prepare instead of 420,000.
#include "tests/fuzz/fuzz_support.h"

#include "platform/controls/picture.h"
#include "platform/files/platform_error.h"
#include "platform/pictures/picture_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

namespace {

QWidget* g_window;
Picture* g_map;
std::string g_file;
QImage g_kept; // the control's picture before this input
const QRect kMapRect(408, 6, 60, 70);
const QRgb kGround = qRgb(0, 128, 0); // the window, where the picture is see-through
constexpr QRgb kOpaque = 0xFF000000u;

std::string Hex(QRgb value) { return QString::number(value, 16).toStdString(); }

std::uint32_t Field(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
    return value;
}

// The bytes as Qt's own bitmap reader decodes them, with the game's allocation limit; null when
// it refuses them. One difference is kept: Qt leaves the pixels that run-length data skips as it
// found the memory, and the game shows them in palette colour 0; so Qt decodes such a picture
// here into one that holds colour 0 before.
QImage QtReads(const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(64);
    QImageReader reader(&buffer, "bmp");
    QImage image;
    const bool infoHeader = bytes.size() >= 34 && Field(bytes, 14, 4) >= 40;
    const std::uint32_t compression = infoHeader ? Field(bytes, 30, 4) : 0;
    if (compression == 1 || compression == 2) {
        const auto width = static_cast<std::int32_t>(Field(bytes, 18, 4));
        const auto height = static_cast<std::int32_t>(Field(bytes, 22, 4));
        if (width > 0 && height != 0 && qint64(width) * std::abs(qint64(height)) <= kMaxPicturePixels) {
            image = QImage(width, int(std::abs(qint64(height))), QImage::Format_Indexed8);
            image.fill(0);
        }
    }
    if (!reader.read(&image))
        return {};
    return image;
}

// Both pictures have the same size and the same colour at every pixel, in the 32-bit form Qt
// gives what it read (an index past the palette, for one, is opaque black without alpha).
void CheckSamePixels(const QImage& loaded, const QImage& read)
{
    FUZZ_CHECK(loaded.size() == read.size(), "Qt reads another size");
    const QImage::Format format = read.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage ours = loaded.convertToFormat(format);
    const QImage theirs = read.convertToFormat(format);
    for (int y = 0; y < ours.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(theirs.constScanLine(y));
        for (int x = 0; x < ours.width(); ++x)
            FUZZ_CHECK(a[x] == b[x], "pixel " + std::to_string(x) + "," + std::to_string(y) + ": ours " + Hex(a[x]) +
                                         ", Qt's " + Hex(b[x]));
    }
}

// What the window shows over the control: control pixel (x, y) is picture pixel
// (x * width / 60, y * height / 70), opaque, or the window's ground where that pixel has the
// colour of the picture's bottom-left pixel; nothing but the ground for an empty picture.
void CheckDrawn(const QImage& image)
{
    const QImage drawn = g_window->grab(kMapRect).toImage().convertToFormat(QImage::Format_RGB32);
    FUZZ_CHECK(drawn.size() == kMapRect.size(), "the window's pixels are missing");
    const QImage source = image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = source.isNull() ? 0 : source.pixel(0, source.height() - 1) | kOpaque;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            QRgb expected = kGround;
            if (!source.isNull()) {
                const int sourceX = x * source.width() / drawn.width();
                const QRgb pixel = source.pixel(sourceX, y * source.height() / drawn.height()) | kOpaque;
                if (pixel != key)
                    expected = pixel;
            }
            FUZZ_CHECK(drawn.pixel(x, y) == expected, "drawn pixel " + std::to_string(x) + "," + std::to_string(y) +
                                                          " is " + Hex(drawn.pixel(x, y)) + ", not " + Hex(expected));
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartOffscreenApplication(argc, argv);
    g_file = MakeScratchFolder() + "/kaart.bmp";
    g_window = new QWidget;
    g_window->resize(1015, 711);
    QPalette palette = g_window->palette();
    palette.setColor(QPalette::Window, QColor(kGround));
    g_window->setPalette(palette);
    g_window->setAutoFillBackground(true);
    g_map = new Picture(g_window, kMapRect, Stretch::Yes, SeeThrough::Yes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    // Alternate the picture that is kept, so that a failed load is seen to leave it: none, or
    // blue with a see-through red bottom-left pixel.
    g_kept = QImage();
    if (size % 2) {
        g_kept = QImage(3, 2, QImage::Format_RGB32);
        g_kept.fill(Qt::blue);
        g_kept.setPixel(0, 1, qRgb(255, 0, 0));
    }
    g_map->SetPicture(g_kept);

    WriteWholeFile(g_file, data, size);
    try {
        g_map->LoadFromFile(g_file);
    } catch (const PlatformError& error) {
        const std::string text = error.Text();
        if (size < 14)
            FUZZ_CHECK(text == "Stream read error", text);
        else
            FUZZ_CHECK(text == "Bitmap image is not valid", text);
        FUZZ_CHECK(g_map->Image() == g_kept, "a failed load changed the picture");
        CheckDrawn(g_kept);
        return 0;
    }
    const QImage& image = g_map->Image();
    FUZZ_CHECK(size > 0 || image.isNull(), "no bytes, yet a picture");
    FUZZ_CHECK(size == 0 || (!image.isNull() && size >= 2 && data[0] == 'B' && data[1] == 'M'), "accepted a non-bitmap");
    FUZZ_CHECK(qint64(image.width()) * image.height() <= kMaxPicturePixels, "picture over the size limit");
    if (size > 0) {
        const QImage read = QtReads(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        if (!read.isNull())
            CheckSamePixels(image, read);
    }
    // Drawn as the window draws it; the offscreen platform paints into memory.
    CheckDrawn(image);
    return 0;
}
