// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Rows without edits keep their runs as they are; of a row with edits only the parts around them
// are unpacked, edited and packed again, between the runs before and after them.
#include "platform/pictures/edited_runs.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace {

constexpr unsigned int kLongestRun = 0xffffu;
constexpr std::size_t kMostColours = 0x10000u;

unsigned int RunLength(unsigned int run) { return run >> 16; }
unsigned int RunColour(unsigned int run) { return run & 0xffffu; }

// Appends runs to one row, joining a run to the one before it where both have one colour.
class RowRuns {
public:
    explicit RowRuns(std::vector<unsigned int>& runs) : m_runs(runs), m_rowStart(runs.size()) {}

    void Add(unsigned int length, unsigned int colour)
    {
        if (length == 0)
            return;
        if (m_runs.size() > m_rowStart) {
            unsigned int& last = m_runs.back();
            if (RunColour(last) == colour && RunLength(last) + length <= kLongestRun) {
                last += length << 16;
                return;
            }
        }
        m_runs.push_back(length << 16 | colour);
    }

private:
    std::vector<unsigned int>& m_runs;
    std::size_t m_rowStart;
};

// Walks one row's runs from its left end.
class RowCursor {
public:
    RowCursor(const RunPicture& picture, int row)
        : m_runs(picture.runs), m_run(picture.rowStarts[row]), m_last(picture.rowStarts[row + 1])
    {
    }

    // Hands each run from here up to pixel `to`, or the part of it before `to`, to
    // take(length, colour index), and moves on to `to`.
    template <typename Take>
    void MoveTo(int to, Take take)
    {
        while (m_at < to && m_run < m_last) {
            const int end = m_start + int(RunLength(m_runs[m_run]));
            const int stop = std::min(end, to);
            take(unsigned(stop - m_at), RunColour(m_runs[m_run]));
            m_at = stop;
            if (stop == end) {
                m_start = end;
                ++m_run;
            }
        }
    }

private:
    const unsigned int* m_runs;
    unsigned int m_run;
    unsigned int m_last;
    int m_start = 0; // where run m_run starts
    int m_at = 0;
};

} // namespace

// The picture's own colours, then each new one once.
class EditedRuns::ColourTable {
public:
    ColourTable(const RunPicture& picture, std::vector<unsigned int>& colours) : m_colours(colours)
    {
        unsigned int count = 0;
        for (unsigned int k = 0; k < picture.rowStarts[picture.height]; ++k)
            count = std::max(count, RunColour(picture.runs[k]) + 1);
        m_colours.assign(picture.colours, picture.colours + count);
        for (unsigned int index = count; index-- > 0;)
            m_index[m_colours[index]] = index;
    }

    unsigned int IndexOf(unsigned int colour)
    {
        const auto [at, added] = m_index.try_emplace(colour, unsigned(m_colours.size()));
        if (added) {
            if (m_colours.size() == kMostColours)
                throw std::length_error("a picture kept as runs has at most 65536 colours");
            m_colours.push_back(colour);
        }
        return at->second;
    }

private:
    std::vector<unsigned int>& m_colours;
    std::unordered_map<unsigned int, unsigned int> m_index;
};

void ReadRunPixels(const RunPicture& picture, int row, int left, int count, unsigned int* pixels)
{
    const unsigned int* const runs = picture.runs;
    const unsigned int last = picture.rowStarts[row + 1];
    unsigned int k = picture.rowStarts[row];
    int x = 0;
    for (; k < last && x + int(RunLength(runs[k])) <= left; ++k)
        x += int(RunLength(runs[k]));
    const int right = left + count;
    for (; k < last && x < right; ++k) {
        const int end = x + int(RunLength(runs[k]));
        const unsigned int colour = picture.colours[RunColour(runs[k])];
        for (int p = std::max(x, left); p < std::min(end, right); ++p)
            pixels[p - left] = colour;
        x = end;
    }
}

EditedRuns::EditedRuns(const RunPicture& picture, std::span<const PixelEdit> edits)
    : m_width(picture.width), m_height(picture.height)
{
    const auto inside = [&](const PixelEdit& edit) {
        return edit.x >= 0 && edit.x < m_width && edit.y >= 0 && edit.y < m_height;
    };
    // The edits of each row, in their order.
    std::vector<std::size_t> rowEdits(std::size_t(m_height) + 1, 0);
    for (const PixelEdit& edit : edits)
        if (inside(edit))
            ++rowEdits[std::size_t(edit.y) + 1];
    for (int row = 0; row < m_height; ++row)
        rowEdits[std::size_t(row) + 1] += rowEdits[std::size_t(row)];
    std::vector<PixelEdit> byRow(rowEdits.back());
    std::vector<std::size_t> next(rowEdits.begin(), rowEdits.end() - 1);
    for (const PixelEdit& edit : edits)
        if (inside(edit))
            byRow[next[std::size_t(edit.y)]++] = edit;

    const unsigned int runCount = picture.rowStarts[m_height];
    ColourTable colours(picture, m_colours);
    std::vector<unsigned int> line; // a part of a row being edited
    m_rowStarts.reserve(std::size_t(m_height) + 1);
    m_runs.reserve(runCount + byRow.size());
    for (int row = 0; row < m_height; ++row) {
        m_rowStarts.push_back(unsigned(m_runs.size()));
        const std::span<PixelEdit> rowEdit(byRow.data() + rowEdits[std::size_t(row)],
                                           rowEdits[std::size_t(row) + 1] - rowEdits[std::size_t(row)]);
        if (rowEdit.empty())
            m_runs.insert(m_runs.end(), picture.runs + picture.rowStarts[row], picture.runs + picture.rowStarts[row + 1]);
        else
            PackEditedRow(picture, row, rowEdit, colours, line);
    }
    m_rowStarts.push_back(unsigned(m_runs.size()));
}

// The row's runs up to each part with edits, the part unpacked, edited and packed again, and the
// runs after it; edits close together make one part.
void EditedRuns::PackEditedRow(const RunPicture& picture, int row, std::span<PixelEdit> edits, ColourTable& colours,
                               std::vector<unsigned int>& line)
{
    constexpr int kJoinedGap = 8; // fewer pixels packed again than runs added by a part more
    std::stable_sort(edits.begin(), edits.end(), [](const PixelEdit& a, const PixelEdit& b) { return a.x < b.x; });
    RowRuns out(m_runs);
    RowCursor cursor(picture, row);
    const auto keep = [&out](unsigned int length, unsigned int colour) { out.Add(length, colour); };
    for (std::size_t first = 0; first < edits.size();) {
        std::size_t end = first + 1;
        while (end < edits.size() && edits[end].x <= edits[end - 1].x + kJoinedGap)
            ++end;
        const int left = edits[first].x;
        const int right = edits[end - 1].x + 1;
        cursor.MoveTo(left, keep);
        line.clear();
        cursor.MoveTo(right, [&](unsigned int length, unsigned int colour) {
            line.insert(line.end(), length, picture.colours[colour]);
        });
        for (; first < end; ++first) // in their order where two edit one pixel
            line[std::size_t(edits[first].x - left)] = edits[first].colour;
        for (std::size_t p = 0; p < line.size();) {
            std::size_t same = p + 1;
            while (same < line.size() && line[same] == line[p])
                ++same;
            out.Add(unsigned(same - p), colours.IndexOf(line[p]));
            p = same;
        }
    }
    cursor.MoveTo(m_width, keep);
}

RunPicture EditedRuns::Runs() const
{
    return {m_width, m_height, m_colours.data(), m_rowStarts.data(), m_runs.data()};
}
