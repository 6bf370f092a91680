// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A double-size picture averaged onto the pixels of a scaled screen, exactly as the build makes
// the pictures for 125 % and 150 % (MakeScreenPicture in tools/pictures/bake_pictures.py), one part
// at a time: the window averages the marks of a list into the map made for its screen this way.
#pragma once

#include "platform/pictures/edited_runs.h"
#include "platform/pictures/run_picture.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

class ScreenAverage {
public:
    // `source` (kept as runs, twice the picture's size) as a screen of `ratio` shows it, put one to
    // one from the device pixel nearest to the top-left corner of the picture's control at
    // `place` (window pixels). `source` must outlive this.
    ScreenAverage(const RunPicture& source, qreal ratio, QPoint place);

    // The picture's size in device pixels.
    QSize Size() const { return {int(m_columns.size()), int(m_rows.size())}; }

    // The device pixels whose average takes in any source pixel of `part` (within the source).
    QRect Over(QRect part) const;

    // The averaged pixels of `devicePart` (within the picture), as edits.
    void Average(QRect devicePart, std::vector<PixelEdit>& edits) const;

private:
    struct Tap {
        int index;  // the source pixel
        int weight; // its part of 256
    };
    using Taps = std::vector<Tap>;

    static std::vector<Taps> Weights(int sourceLength, int length, qreal ratio, qreal phase);
    static std::pair<int, int> Covering(const std::vector<Taps>& table, int first, int last);

    RunPicture m_source;
    std::vector<Taps> m_columns;
    std::vector<Taps> m_rows;
};
