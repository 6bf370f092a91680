// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Rows without edits keep their runs as they are; a row with edits is unpacked only between its
// first and last edited pixel, edited there and packed again between the runs before and after.
#include "platform/edited_runs.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace {

// Applies single-pixel edits to a run-length picture, building a new one with its own colour
// table. A run holds its length in the upper 16 bits and a colour index in the lower 16. The
// constructor groups the edits by row, then writes the rows in order: ReadRunPixels unpacks the
// edited stretch and RowRuns packs it again. Runs() lends the result out.
constexpr unsigned int kLongestRun = 0xffffu;
constexpr std::size_t kMostColours = 0x10000u;

unsigned int RunLength(unsigned int run) { return run >> 16; }
unsigned int RunColour(unsigned int run) { return run & 0xffffu; }

// Appends runs to one row, joining a run to the one before it where both have one colour.
class RowRuns {
public:
    // Remembers where the row begins, so that Add never joins a run to the previous row's last
    // one, which would put pixels on the wrong side of a row start.
    explicit RowRuns(std::vector<unsigned int>& runs) : m_runs(runs), m_rowStart(runs.size()) {}

    void Add(unsigned int length, unsigned int colour)
    {
        if (length == 0)
            return;
        if (m_runs.size() > m_rowStart) {
            unsigned int& last = m_runs.back();
            // A joined length must still fit 16 bits: 60000 and 6000 of one colour stay two runs.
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

} // namespace

// Skips the runs that end at or before `left`, then writes the overlap of each later run. With
// runs of 5, 3 and 4, left 6 and count 4, the first is skipped, the second gives pixels 6 and 7,
// the third 8 and 9. Pixels past the row's last run are left unwritten.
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
    // Turns counts into start offsets: 2, 0 and 1 edits in three rows give 0, 2, 2, 3, so a row's
    // edits lie between its own entry and the next.
    for (int row = 0; row < m_height; ++row)
        rowEdits[std::size_t(row) + 1] += rowEdits[std::size_t(row)];
    std::vector<PixelEdit> byRow(rowEdits.back());
    std::vector<std::size_t> next(rowEdits.begin(), rowEdits.end() - 1);
    // Filling in the given order keeps a row's edits in sequence, so the last edit of a pixel wins
    // when they are applied.
    for (const PixelEdit& edit : edits)
        if (inside(edit))
            byRow[next[std::size_t(edit.y)]++] = edit;

    // The picture's own colours, and an index for each new one.
    const unsigned int runCount = picture.rowStarts[m_height];
    unsigned int colourCount = 0;
    // The table's size is taken from the highest index any run uses.
    for (unsigned int k = 0; k < runCount; ++k)
        colourCount = std::max(colourCount, RunColour(picture.runs[k]) + 1);
    m_colours.assign(picture.colours, picture.colours + colourCount);
    std::unordered_map<unsigned int, unsigned int> colourIndex;
    // Goes downward so that, where a colour occurs twice in the table, its lowest index is the one
    // kept.
    for (unsigned int index = colourCount; index-- > 0;)
        colourIndex[m_colours[index]] = index;
    const auto indexOf = [&](unsigned int colour) {
        const auto [at, added] = colourIndex.try_emplace(colour, unsigned(m_colours.size()));
        if (added) {
            if (m_colours.size() == kMostColours)
                throw std::length_error("a picture kept as runs has at most 65536 colours");
            // New colours go at the end, so the indices in runs copied from the source stay valid.
            m_colours.push_back(colour);
        }
        return at->second;
    };

    m_rowStarts.reserve(std::size_t(m_height) + 1);
    m_runs.reserve(runCount + byRow.size());
    std::vector<unsigned int> line;
    for (int row = 0; row < m_height; ++row) {
        m_rowStarts.push_back(unsigned(m_runs.size()));
        const unsigned int first = picture.rowStarts[row];
        const unsigned int last = picture.rowStarts[row + 1];
        const std::span<const PixelEdit> rowEdit(byRow.data() + rowEdits[std::size_t(row)],
                                                 rowEdits[std::size_t(row) + 1] - rowEdits[std::size_t(row)]);
        if (rowEdit.empty()) {
            m_runs.insert(m_runs.end(), picture.runs + first, picture.runs + last);
            continue;
        }
        int left = m_width;
        int right = 0;
        for (const PixelEdit& edit : rowEdit) {
            left = std::min(left, edit.x);
            right = std::max(right, edit.x + 1);
        }
        line.resize(std::size_t(right - left));
        ReadRunPixels(picture, row, left, right - left, line.data());
        for (const PixelEdit& edit : rowEdit)
            line[std::size_t(edit.x - left)] = edit.colour;

        RowRuns out(m_runs);
        int x = 0;
        unsigned int k = first;
        // `x` may end beyond `left`, as it takes the run's full end though only the part before
        // `left` is added. For one run of 10 and an edit at 4, this adds 4 and leaves x at 10; the
        // edit adds 1, and the step after it adds the remaining 5.
        for (; k < last && x < left; ++k) { // the runs before the edited part, the last one cut
            const int end = x + int(RunLength(picture.runs[k]));
            out.Add(unsigned(std::min(end, left) - x), RunColour(picture.runs[k]));
            x = end;
        }
        for (std::size_t p = 0; p < line.size();) {
            std::size_t end = p + 1;
            while (end < line.size() && line[end] == line[p])
                ++end;
            out.Add(unsigned(end - p), indexOf(line[p]));
            p = end;
        }
        if (x > right) // the run that went on past the edited part
            out.Add(unsigned(x - right), RunColour(picture.runs[k - 1]));
        // Runs that end within the edited part are dropped, as their pixels were already packed
        // from `line`. With runs of 5 and 5 and edits at 4 and 5, the second run gives its last 4
        // pixels.
        for (; k < last; ++k) { // the runs after it, the first one cut
            const int end = x + int(RunLength(picture.runs[k]));
            if (end > right)
                out.Add(unsigned(end - std::max(x, right)), RunColour(picture.runs[k]));
            x = end;
        }
    }
    // The closing entry gives the last row an end, which readers take from rowStarts[row + 1].
    m_rowStarts.push_back(unsigned(m_runs.size()));
}

// The pointers lead into this object's vectors, so the picture must not be used after the object
// is gone.
RunPicture EditedRuns::Runs() const
{
    return {m_width, m_height, m_colours.data(), m_rowStarts.data(), m_runs.data()};
}
