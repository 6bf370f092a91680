// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as an editor map file, decoded and put into a map control as the
// editor loads its maps (stretched, see-through colour), or refused with the reader's text while
// the control keeps its picture. Header checks must stop huge pictures before any allocation.
// The control is the map at a tenth of its size: scaling and masking take the same paths, and a
// decoded picture costs 4,000 pixels to prepare instead of 420,000.
#include "tests/fuzz/fuzz_support.h"

#include "platform/picture.h"
#include "platform/picture_file.h"
#include "platform/platform_error.h"

#include <QWidget>

namespace {

QWidget* g_window;
Picture* g_map;
QImage g_kept; // the control's picture before this input
const QSize kMapSize(60, 70);

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartOffscreenApplication(argc, argv);
    g_window = new QWidget;
    g_window->resize(1015, 711);
    g_map = new Picture(g_window, {408, 6, kMapSize.width(), kMapSize.height()}, Stretch::Yes, SeeThrough::Yes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    // Alternate the picture that is kept, so that a failed load is seen to leave it.
    g_kept = size % 2 ? QImage(3, 2, QImage::Format_RGB32) : QImage();
    if (!g_kept.isNull())
        g_kept.fill(Qt::blue);
    g_map->SetPicture(g_kept);

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QImage image;
    try {
        image = DecodePicture(bytes);
    } catch (const PlatformError& error) {
        const std::string text = error.Text();
        if (size < 14)
            FUZZ_CHECK(text == "Stream read error", text);
        else
            FUZZ_CHECK(text == "Bitmap image is not valid", text);
        FUZZ_CHECK(g_map->Image() == g_kept, "a failed load changed the picture");
        return 0;
    }
    FUZZ_CHECK(size > 0 || image.isNull(), "no bytes, yet a picture");
    FUZZ_CHECK(size == 0 || (!image.isNull() && size >= 2 && data[0] == 'B' && data[1] == 'M'), "accepted a non-bitmap");
    FUZZ_CHECK(qint64(image.width()) * image.height() <= kMaxPicturePixels, "picture over the size limit");
    g_map->SetPicture(image);
    FUZZ_CHECK(g_map->Image() == image, "the control holds another picture");
    // Drawing it, as the window does; the offscreen platform paints into memory.
    const QPixmap drawn = g_map->grab();
    FUZZ_CHECK(drawn.size() == kMapSize, "drawn at the wrong size");
    return 0;
}
