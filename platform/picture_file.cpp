// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap files: our own checks of the headers come first, so that a short, foreign or hostile
// file fails with the reader's text and without a large allocation; Qt decodes what passes.
#include "platform/picture_file.h"

#include "platform/platform_error.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

// Refuses what Qt must not be handed: an unknown or truncated header, an empty or oversized
// picture, an unknown bit count, and uncompressed pixel data that would run past the end.
void CheckBitmapHeaders(const QByteArray& bytes)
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

    const bool core = headerSize == kCoreHeaderSize;
    // Core: 18 width (2), 20 height (2), 22 planes (2), 24 bit count (2).
    // Info: 18 width (4), 22 height (4, negative for top-down rows), 26 planes (2), 28 bit count (2),
    //       30 compression (4), 46 colours used (4).
    const std::int64_t width = core ? std::int64_t(Unsigned(bytes, 18, 2)) : std::int64_t(Signed32(bytes, 18));
    const std::int64_t height = core ? std::int64_t(Unsigned(bytes, 20, 2)) : std::int64_t(Signed32(bytes, 22));
    const std::uint32_t planes = Unsigned(bytes, core ? 22 : 26, 2);
    const std::uint32_t bitCount = Unsigned(bytes, core ? 24 : 28, 2);
    const std::uint32_t compression = core ? kBiRgb : Unsigned(bytes, 30, 4);
    const std::int64_t rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0 || width * rows > kMaxPicturePixels || planes != 1)
        NotValid();
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        NotValid();
    if (compression != kBiRgb && compression != kBiBitfields)
        return; // run-length data has no fixed size; Qt's decoder stops at its end

    // Where the rows start: at the stated offset, but never before the palette or the colour masks.
    std::int64_t paletteColours = 0;
    if (bitCount <= 8) {
        const std::uint32_t used = core ? 0 : Unsigned(bytes, 46, 4);
        paletteColours = used != 0 ? std::min<std::uint32_t>(used, 256) : 1u << bitCount;
    }
    const std::int64_t masks = compression == kBiBitfields && headerSize == kInfoHeaderSize ? 12 : 0;
    const std::int64_t afterHeaders = kFileHeaderSize + headerSize + masks + paletteColours * (core ? 3 : 4);
    const std::int64_t dataStart = std::max<std::int64_t>(Unsigned(bytes, 10, 4), afterHeaders);
    const std::int64_t rowBytes = (width * bitCount + 31) / 32 * 4;
    if (dataStart + rowBytes * rows > size)
        NotValid();
}

// The common case decoded directly, in one pass: uncompressed 8-bit and 24-bit pictures with an
// info header (everything the game itself ships). Others are left to Qt. Call after the checks.
std::optional<QImage> DecodeCommonBitmap(const QByteArray& bytes)
{
    const std::uint32_t headerSize = Unsigned(bytes, kFileHeaderSize, 4);
    const std::uint32_t bitCount = Unsigned(bytes, 28, 2);
    if (headerSize == kCoreHeaderSize || Unsigned(bytes, 30, 4) != kBiRgb || (bitCount != 8 && bitCount != 24))
        return std::nullopt;
    const int width = Signed32(bytes, 18);
    const std::int32_t height = Signed32(bytes, 22);
    const int rows = height < 0 ? -height : height;
    std::uint32_t paletteColours = 0;
    QRgb palette[256] = {};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (bitCount == 8) {
        const std::uint32_t used = Unsigned(bytes, 46, 4);
        paletteColours = used != 0 ? std::min<std::uint32_t>(used, 256) : 256;
        const unsigned char* entry = data + kFileHeaderSize + headerSize;
        for (std::uint32_t k = 0; k < paletteColours; ++k, entry += 4)
            palette[k] = qRgb(entry[2], entry[1], entry[0]);
    }
    const std::int64_t afterHeaders = kFileHeaderSize + headerSize + paletteColours * 4;
    const std::int64_t dataStart = std::max<std::int64_t>(Unsigned(bytes, 10, 4), afterHeaders);
    const std::int64_t rowBytes = (std::int64_t(width) * bitCount + 31) / 32 * 4;
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        NotValid();
    for (int row = 0; row < rows; ++row) {
        const unsigned char* from = data + dataStart + rowBytes * row;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(height < 0 ? row : rows - 1 - row));
        if (bitCount == 24)
            for (int x = 0; x < width; ++x, from += 3)
                to[x] = qRgb(from[2], from[1], from[0]);
        else
            for (int x = 0; x < width; ++x)
                to[x] = from[x] < paletteColours ? palette[from[x]] : qRgb(0, 0, 0);
    }
    return image;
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
    CheckBitmapHeaders(bytes);
    if (auto image = DecodeCommonBitmap(bytes))
        return *image;

    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(kAllocationLimitMegabytes);
    QImageReader reader(&buffer, "bmp");
    QImage image;
    // Qt fills a picture of the right size and format in place, and leaves the pixels that
    // run-length data skips as it found the memory: they start as palette colour 0 instead.
    const std::uint32_t headerSize = Unsigned(bytes, kFileHeaderSize, 4);
    const std::uint32_t compression = headerSize == kCoreHeaderSize ? kBiRgb : Unsigned(bytes, 30, 4);
    if (compression == kBiRle8 || compression == kBiRle4) {
        const std::int32_t height = Signed32(bytes, 22);
        image = QImage(Signed32(bytes, 18), height < 0 ? -height : height, QImage::Format_Indexed8);
        image.fill(0);
    }
    if (!reader.read(&image) || image.isNull())
        NotValid();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage LoadPictureFile(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        throw PlatformError("Cannot open file " + fileName);
    }
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            ::close(fd);
            throw PlatformError(kStreamReadError);
        }
        if (count == 0)
            break;
        bytes.append(chunk, count);
    }
    ::close(fd);
    return DecodePicture(bytes);
}
