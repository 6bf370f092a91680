// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes page 1's map to the rows beneath it and spreads the rest evenly over the pages after it.
#include "tools/place_tool/worksheet_layout.h"

namespace {

// Seven rows of three lines hold a lesson's twenty places beneath a map of nine tenths of its
// full width, which still finds room for every number; more rows would leave too small a map.
constexpr int kMostRowsBeneathMap = 7;

int RowsFrom(double firstBaseline, double pitch) { return static_cast<int>((kListBottom - firstBaseline) / pitch) + 1; }

int RowsFor(int entries) { return (entries + kColumns - 1) / kColumns; }

// `entries` over as few pages of `perPage` as hold them, as evenly as they go, the fuller first.
std::vector<int> Spread(int entries, int perPage)
{
    const int pages = (entries + perPage - 1) / perPage;
    std::vector<int> spread;
    for (int page = 0; page < pages; ++page)
        spread.push_back(entries / pages + (page < entries % pages ? 1 : 0));
    return spread;
}

} // namespace

WorksheetLayout LayOutWorksheet(int count)
{
    WorksheetLayout layout;
    layout.answerPages = Spread(count, RowsFrom(kFirstRow, kAnswerPitch) * kColumns);
    const int rows = RowsFor(count);
    if (rows <= kMostRowsBeneathMap) {
        const double firstRow = kListBottom - (rows - 1) * kWritingPitch;
        const double height = firstRow - kLinesBelowCredit - kCreditBelowMap - kFullMapFrame.top;
        layout.map = height < kFullMapFrame.Height() ? MapFrameOfHeight(height) : kFullMapFrame;
        layout.pageOneLines = count;
        layout.pageOneFirstRow = layout.map.Bottom() + kCreditBelowMap + kLinesBelowCredit;
        return layout;
    }
    layout.linePages = Spread(count, RowsFrom(kFirstRow, kWritingPitch) * kColumns);
    return layout;
}
