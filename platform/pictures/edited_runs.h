// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture kept as runs (run_picture.h) with some of its pixels set anew, in memory of its own:
// only the rows that change are packed again, and of them only the parts that change.
#pragma once

#include "platform/pictures/run_picture.h"

#include <span>
#include <vector>

// One pixel to set: premultiplied ARGB, 0 for see-through.
struct PixelEdit {
    int x;
    int y;
    unsigned int colour;
};

// Pixels left .. left + count - 1 of row `row` of `picture` into `pixels`; all within the picture.
void ReadRunPixels(const RunPicture& picture, int row, int left, int count, unsigned int* pixels);

class EditedRuns {
public:
    EditedRuns() = default;
    // `picture` with each edit put in turn, a later one over an earlier one at the same pixel;
    // edits outside the picture are left out. Its colours are `picture`'s, then the new ones.
    EditedRuns(const RunPicture& picture, std::span<const PixelEdit> edits);

    // The picture, read in place: valid while this lives (a move keeps it valid).
    RunPicture Runs() const;

private:
    class ColourTable;
    void PackEditedRow(const RunPicture& picture, int row, std::span<PixelEdit> edits, ColourTable& colours,
                       std::vector<unsigned int>& line);

    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned int> m_colours;
    std::vector<unsigned int> m_rowStarts;
    std::vector<unsigned int> m_runs;
};
