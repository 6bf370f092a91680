// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap files: our own checks of the headers come first, so that a short, foreign or hostile
// file fails with the reader's text and without a large allocation; Qt's reader decodes every
// picture that passes (an editor map of 601 x 699 at 24 bits in about 2 ms).
#include "platform/pictures/picture_file.h"

#include "platform/files/platform_error.h"
#include "platform/files/whole_file.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cstdint>

namespace {

const char* const kStreamReadError = "Stream read error";
const char* const kNotValid = "Bitmap image is not valid";

// The file header: 0 "BM" (2), 2 file size (4), 6 reserved (4), 10 offset of the pixel data (4);
// the info header follows at 14 and starts with its own size (4).
constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;   // BITMAPCOREHEADER
constexpr std::uint32_t kInfoHeaderSize = 40;   // BITMAPINFOHEADER
constexpr std::uint32_t kInfoHeaderV4Size = 108;
constexpr std::uint32_t kInfoHeaderV5Size = 124;

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

// The pixel data Qt may allocate for at most kMaxPicturePixels pixels of 32 bits.
constexpr int kAllocationLimitMegabytes = 64;

std::uint32_t Unsigned(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
    return value;
}

std::int32_t Signed32(const QByteArray& bytes, qsizetype at) { return static_cast<std::int32_t>(Unsigned(bytes, at, 4)); }

[[noreturn]] void NotValid() { throw PlatformError(kNotValid); }

// What the decoding needs to know of a picture whose headers passed the checks.
struct BitmapLayout {
    std::int64_t width = 0;
    std::int64_t rows = 0; // the height without its sign
    std::uint32_t compression = kBiRgb;
};

// Reads the headers, refusing what Qt must not be handed: an unknown or truncated header, an
// empty or oversized picture, an unknown bit count, and uncompressed pixel data that would run
// past the end. Call only with at least the file header and "BM".
BitmapLayout ParseBitmapHeaders(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    if (size < kFileHeaderSize + 4)
        NotValid();
    const std::uint32_t headerSize = Unsigned(bytes, kFileHeaderSize, 4);
    if (headerSize != kCoreHeaderSize && headerSize != kInfoHeaderSize && headerSize != kInfoHeaderV4Size &&
        headerSize != kInfoHeaderV5Size)
        NotValid();
    if (size < kFileHeaderSize + qsizetype(headerSize))
        NotValid();

    const bool core = headerSize == kCoreHeaderSize; // BITMAPCOREHEADER: 16-bit sizes, 3-byte colours
    // Core: 18 width (2), 20 height (2), 22 planes (2), 24 bit count (2).
    // Info: 18 width (4), 22 height (4, negative for top-down rows), 26 planes (2), 28 bit count (2),
    //       30 compression (4), 46 colours used (4).
    const std::int64_t width = core ? std::int64_t(Unsigned(bytes, 18, 2)) : std::int64_t(Signed32(bytes, 18));
    const std::int64_t height = core ? std::int64_t(Unsigned(bytes, 20, 2)) : std::int64_t(Signed32(bytes, 22));
    const std::int64_t rows = height < 0 ? -height : height;
    const std::uint32_t planes = Unsigned(bytes, core ? 22 : 26, 2);
    const std::uint32_t bitCount = Unsigned(bytes, core ? 24 : 28, 2);
    if (width <= 0 || rows == 0 || width * rows > kMaxPicturePixels || planes != 1)
        NotValid();
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        NotValid();
    const std::uint32_t compression = core ? kBiRgb : Unsigned(bytes, 30, 4);

    // The rows begin at the stated offset, but never before the palette: colours used, or all
    // 2^bits of them, for 8 bits or fewer.
    std::int64_t paletteColours = 0;
    if (bitCount <= 8) {
        const std::uint32_t used = core ? 0 : Unsigned(bytes, 46, 4);
        paletteColours = used != 0 ? std::min<std::uint32_t>(used, 256) : 1u << bitCount;
    }
    const std::int64_t masks = compression == kBiBitfields && headerSize == kInfoHeaderSize ? 12 : 0;
    const std::int64_t afterHeaders = kFileHeaderSize + headerSize + masks + paletteColours * (core ? 3 : 4);
    const std::int64_t dataStart = std::max<std::int64_t>(Unsigned(bytes, 10, 4), afterHeaders);
    const std::int64_t rowBytes = (width * bitCount + 31) / 32 * 4; // padded to four bytes
    // Run-length data has no fixed size; Qt's decoder stops at its end.
    const bool uncompressed = compression == kBiRgb || compression == kBiBitfields;
    if (uncompressed && dataStart + rowBytes * rows > size)
        NotValid();
    return {width, rows, compression};
}

} // namespace

QImage DecodePicture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QImage();
    if (bytes.size() < kFileHeaderSize)
        throw PlatformError(kStreamReadError);
    if (!bytes.startsWith("BM"))
        NotValid();
    const BitmapLayout layout = ParseBitmapHeaders(bytes);
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(kAllocationLimitMegabytes);
    QImageReader reader(&buffer, "bmp");
    QImage image;
    // Qt fills a picture of the right size and format in place, and leaves the pixels that
    // run-length data skips as it found the memory: they start as palette colour 0 instead.
    if (layout.compression == kBiRle8 || layout.compression == kBiRle4) {
        image = QImage(int(layout.width), int(layout.rows), QImage::Format_Indexed8);
        image.fill(0);
    }
    if (!reader.read(&image) || image.isNull())
        NotValid();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage LoadPictureFile(const std::string& fileName)
{
    const WholeFile file = ReadEntireFile(fileName);
    switch (file.status) {
    case WholeFileStatus::NotOpened:
    case WholeFileStatus::Folder: throw PlatformError("Cannot open file " + fileName);
    case WholeFileStatus::NotRead: throw PlatformError(kStreamReadError);
    case WholeFileStatus::TooLarge: NotValid();
    case WholeFileStatus::Read: break;
    }
    return DecodePicture(QByteArray(file.bytes.data(), qsizetype(file.bytes.size())));
}
