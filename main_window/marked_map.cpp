// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The marks are set pixel by pixel into copies of the built-in map's runs; only the rows they
// touch are packed again.
#include "main_window/marked_map.h"

#include "main_window/artwork.h"
#include "main_window/screen_average.h"
#include "place_store/map_marks.h"

namespace {

unsigned int Opaque(const MarkPixel& pixel) { return 0xff000000u | pixel.red << 16 | pixel.green << 8 | pixel.blue; }

// On the map as designed, stretched into its control: each pixel of a mark on every control
// pixel that shows it.
std::vector<PixelEdit> SingleSizeMarks(const std::vector<MapPixel>& centres)
{
    std::vector<PixelEdit> edits;
    for (const MapPixel& centre : centres)
        for (const MarkPixel& pixel : MapMarkPixels()) {
            const std::int64_t u = centre.u + pixel.dx;
            const std::int64_t v = centre.v + pixel.dy;
            if (u < 0 || v < 0 || u >= kMapPictureWidth || v >= kMapPictureHeight)
                continue;
            for (std::int64_t y = FirstControlRow(v); y < FirstControlRow(v + 1); ++y)
                for (std::int64_t x = FirstControlColumn(u); x < FirstControlColumn(u + 1); ++x)
                    edits.push_back({int(x), int(y), Opaque(pixel)});
        }
    return edits;
}

// The part of the double-size map that a mark's drawing covers, from its corner.
QRect DoubleMarkArea(MapPixel corner)
{
    static const QRect extent = [] {
        QRect area;
        for (const MarkPixel& pixel : DoubleMapMarkPixels())
            area |= QRect(pixel.dx, pixel.dy, 1, 1);
        return area;
    }();
    const QRect picture(0, 0, kDoubleMapWidth, kDoubleMapHeight);
    // Far off the map a corner would not fit an int; such a mark shows nowhere.
    if (corner.u < -extent.right() - 1 || corner.u > picture.right() || corner.v < -extent.bottom() - 1 ||
        corner.v > picture.bottom())
        return {};
    return extent.translated(int(corner.u), int(corner.v)) & picture;
}

std::vector<PixelEdit> DoubleSizeMarks(const std::vector<MapPixel>& centres)
{
    std::vector<PixelEdit> edits;
    for (const MapPixel& centre : centres) {
        const MapPixel corner = DoubleMarkCorner(centre);
        const QRect area = DoubleMarkArea(corner);
        if (area.isEmpty())
            continue;
        for (const MarkPixel& pixel : DoubleMapMarkPixels()) {
            const QPoint at(int(corner.u) + pixel.dx, int(corner.v) + pixel.dy);
            if (area.contains(at))
                edits.push_back({at.x(), at.y(), Opaque(pixel)});
        }
    }
    return edits;
}

} // namespace

MarkedMapPictures::MarkedMapPictures(const PlaceTable& table, qreal ratio)
{
    const std::vector<MapPixel> centres = MarkCentres(table);
    m_single = EditedRuns(BuiltInMap(), SingleSizeMarks(centres));
    m_double = EditedRuns(BuiltInMap(PictureSize::Double), DoubleSizeMarks(centres));

    const ScreenPixels screen = ScreenPicture(Artwork::Map, ratio);
    if (!screen.runs)
        return;
    const ScreenAverage average(m_double.Runs(), ratio, QPoint(kMapLeft, kMapTop));
    Q_ASSERT(average.Size() == screen.Size());
    std::vector<PixelEdit> edits;
    for (const MapPixel& centre : centres)
        if (const QRect area = DoubleMarkArea(DoubleMarkCorner(centre)); !area.isEmpty())
            average.Average(average.Over(area), edits);
    m_screen = EditedRuns(screen.runs, edits);
    m_screenRatio = ratio;
}

void MarkedMapPictures::ShowOn(Picture& map) const
{
    const ScreenPixels screen = m_screenRatio != 0 ? ScreenPixels{m_screenRatio, QImage(), m_screen.Runs()} : ScreenPixels{};
    ShowMapPictures(map, m_single.Runs(), m_double.Runs(), screen);
}

void ShowMapPictures(Picture& map, const RunPicture& single, const RunPicture& twice, const ScreenPixels& screen)
{
    map.SetPreparedPicture(single);
    map.AddScreenPixels({2, QImage(), twice});
    if (!screen.IsNull())
        map.AddScreenPixels(screen);
}
