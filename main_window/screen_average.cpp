// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The build's averaging step by step, in the same floating-point steps for the weights and the
// same whole-number sums and rounding for the pixels, so that every pixel comes out as the build's.
#include "main_window/screen_average.h"

#include <algorithm>
#include <utility>

namespace {

int RoundHalfUp(qreal value) { return value >= 0 ? int(value + 0.5) : -int(-value + 0.5); }

} // namespace

// The average follows the part of a device pixel by which the control's corner lies off the grid.
ScreenAverage::ScreenAverage(const RunPicture& source, qreal ratio, QPoint place)
    : m_source(source),
      m_columns(Weights(source.width, RoundHalfUp(source.width / 2.0 * ratio), ratio,
                        RoundHalfUp(place.x() * ratio) - place.x() * ratio)),
      m_rows(Weights(source.height, RoundHalfUp(source.height / 2.0 * ratio), ratio,
                     RoundHalfUp(place.y() * ratio) - place.y() * ratio))
{
}

// For each of `length` device pixels, the source pixels (two to a logical pixel) it covers with
// weights adding up to 256: each the part of it that the device pixel covers, over them all.
std::vector<ScreenAverage::Taps> ScreenAverage::Weights(int sourceLength, int length, qreal ratio, qreal phase)
{
    std::vector<Taps> table(std::size_t(std::max(length, 0)));
    std::vector<std::pair<int, qreal>> parts;
    for (int x = 0; x < length; ++x) {
        const qreal start = 2 * (x + phase) / ratio;
        const qreal end = 2 * (x + 1 + phase) / ratio;
        parts.clear();
        for (int i = std::max(0, int(start)); i < std::min(sourceLength, int(end) + 1); ++i) {
            const qreal part = std::min(end, qreal(i + 1)) - std::max(start, qreal(i));
            if (part > 1e-9)
                parts.emplace_back(i, part);
        }
        if (parts.empty())
            parts.emplace_back(std::min(std::max(int(start), 0), sourceLength - 1), 1.0);
        qreal total = 0;
        for (const auto& [i, part] : parts)
            total += part;
        Taps& taps = table[std::size_t(x)];
        int sum = 0;
        for (const auto& [i, part] : parts) {
            taps.push_back({i, int(256 * part / total + 0.5)});
            sum += taps.back().weight;
        }
        // What rounding left over goes to the first of the largest.
        std::size_t largest = 0;
        for (std::size_t k = 1; k < taps.size(); ++k)
            if (taps[k].weight > taps[largest].weight)
                largest = k;
        taps[largest].weight += 256 - sum;
        std::erase_if(taps, [](const Tap& tap) { return tap.weight == 0; });
    }
    return table;
}

// The device pixels along one axis whose taps take in any of the source pixels first .. last:
// both a device pixel's first and its last tap move on, or stay, from one device pixel to the next.
std::pair<int, int> ScreenAverage::Covering(const std::vector<Taps>& table, int first, int last)
{
    const auto begin = std::partition_point(table.begin(), table.end(),
                                            [first](const Taps& taps) { return taps.back().index < first; });
    const auto end = std::partition_point(begin, table.end(), [last](const Taps& taps) { return taps.front().index <= last; });
    return {int(begin - table.begin()), int(end - table.begin()) - 1};
}

QRect ScreenAverage::Over(QRect part) const
{
    const auto [left, right] = Covering(m_columns, part.left(), part.right());
    const auto [top, bottom] = Covering(m_rows, part.top(), part.bottom());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void ScreenAverage::Average(QRect devicePart, std::vector<PixelEdit>& edits) const
{
    if (devicePart.isEmpty())
        return;
    // The source pixels those device pixels take in, read once.
    const Taps& firstColumn = m_columns[std::size_t(devicePart.left())];
    const Taps& lastColumn = m_columns[std::size_t(devicePart.right())];
    const Taps& firstRow = m_rows[std::size_t(devicePart.top())];
    const Taps& lastRow = m_rows[std::size_t(devicePart.bottom())];
    const int left = firstColumn.front().index;
    const int top = firstRow.front().index;
    const int width = lastColumn.back().index - left + 1;
    const int height = lastRow.back().index - top + 1;
    std::vector<unsigned int> source(std::size_t(width) * std::size_t(height));
    for (int row = 0; row < height; ++row)
        ReadRunPixels(m_source, top + row, left, width, source.data() + std::size_t(row) * std::size_t(width));

    for (int y = devicePart.top(); y <= devicePart.bottom(); ++y)
        for (int x = devicePart.left(); x <= devicePart.right(); ++x) {
            // Each channel's sum stays below 2^24: 255 times 256 across, times 256 down.
            unsigned int sums[4] = {0, 0, 0, 0}; // alpha, red, green, blue
            for (const Tap& row : m_rows[std::size_t(y)]) {
                const unsigned int* line = source.data() + std::size_t(row.index - top) * std::size_t(width);
                unsigned int across[4] = {0, 0, 0, 0};
                for (const Tap& column : m_columns[std::size_t(x)]) {
                    const unsigned int pixel = line[column.index - left];
                    const auto weight = unsigned(column.weight);
                    across[0] += (pixel >> 24) * weight;
                    across[1] += (pixel >> 16 & 0xffu) * weight;
                    across[2] += (pixel >> 8 & 0xffu) * weight;
                    across[3] += (pixel & 0xffu) * weight;
                }
                for (int channel = 0; channel < 4; ++channel)
                    sums[channel] += across[channel] * unsigned(row.weight);
            }
            unsigned int pixel = 0;
            for (int channel = 0; channel < 4; ++channel)
                pixel = pixel << 8 | ((sums[channel] + 32768u) >> 16 & 0xffu);
            edits.push_back({x, y, pixel});
        }
}
