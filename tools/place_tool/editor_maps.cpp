// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Marks are set into a copy of the built-in unmarked bitmap, pixel by pixel as tools/map draws them.
#include "tools/place_tool/editor_maps.h"

#include "place_store/map_marks.h"
#include "tools/place_tool/built_in_data.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// Draws a mark for each centre that MarkCentres gives for a place table into a private copy of the
// built-in map, and hands back the bytes of the finished file with two counts. The bitmap wrapper
// checks the header once and then writes pixels without checking bounds, so the drawing loop has
// to drop pixels outside the picture first. The bytes are moved out at the end, which finishes the
// wrapper's use.
std::uint32_t Field32(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

class Bitmap {
public:
    explicit Bitmap(std::string bytes) : m_bytes(std::move(bytes))
    {
        // The built-in map is a bottom-up 24-bit BI_RGB bitmap of the map picture's size.
        const auto width = static_cast<std::int32_t>(Field32(m_bytes, 18));
        const auto height = static_cast<std::int32_t>(Field32(m_bytes, 22));
        // The height is compared with its sign: a top-down bitmap stores it negative and is
        // refused, as Set counts rows from the bottom.
        if (width != kMapPictureWidth || height != kMapPictureHeight || m_bytes[28] != 24)
            throw std::logic_error("the built-in unmarked map is not the 24-bit map picture");
        m_pixels = Field32(m_bytes, 10);
        // Rows are padded to a multiple of four bytes: a width of 10 would need 30 bytes and take
        // 32.
        m_stride = (3 * kMapPictureWidth + 3) / 4 * 4;
    }

    void Set(int u, int v, const MarkPixel& colour)
    {
        // Row v = 0 is the top of the picture and so the last row stored. Within a pixel the bytes
        // run blue, green, red.
        const std::size_t at = m_pixels + static_cast<std::size_t>(kMapPictureHeight - 1 - v) * m_stride + 3 * u;
        m_bytes[at] = static_cast<char>(colour.blue);
        m_bytes[at + 1] = static_cast<char>(colour.green);
        m_bytes[at + 2] = static_cast<char>(colour.red);
    }

    std::string Bytes() && { return std::move(m_bytes); }

private:
    std::string m_bytes;
    std::size_t m_pixels = 0;
    std::size_t m_stride = 0;
};

} // namespace

MarkedMap MarkedMapFor(const PlaceTable& table)
{
    MarkedMap result;
    Bitmap bitmap{std::string(UnmarkedMapFile())};
    for (const MapPixel& centre : MarkCentres(table)) {
        bool clipped = false;
        for (const MarkPixel& pixel : MapMarkPixels()) {
            const std::int64_t pu = centre.u + pixel.dx;
            const std::int64_t pv = centre.v + pixel.dy;
            if (pu < 0 || pv < 0 || pu >= kMapPictureWidth || pv >= kMapPictureHeight) {
                // One pixel outside is enough to call the mark clipped; the rest of it is still
                // drawn, and the mark still counts below.
                clipped = true;
                continue;
            }
            bitmap.Set(static_cast<int>(pu), static_cast<int>(pv), pixel);
        }
        ++result.marks;
        result.clipped += clipped;
    }
    result.bitmap = std::move(bitmap).Bytes();
    return result;
}
