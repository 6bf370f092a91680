// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// How the worksheet's places spread over its pages: the map's size, where the lines go, the answers.
#pragma once

#include "tools/place_tool/worksheet_geometry.h"

#include <vector>

// The lists run in three columns, each baseline at most kListBottom; further pages start at
// kFirstRow. The writing lines lie 7.4 mm apart, as in a pupil's exercise book, so that 200 of
// them fit on two pages.
inline constexpr int kColumns = 3;
inline constexpr double kListBottom = 800;
inline constexpr double kFirstRow = 100;
inline constexpr double kWritingPitch = 21;
inline constexpr double kAnswerPitch = 14.5;
// Below page 1's map: the map's credit, then the first line to write on.
inline constexpr double kCreditBelowMap = 9;
inline constexpr double kLinesBelowCredit = 22;

struct WorksheetLayout {
    MapFrame map = kFullMapFrame;  // page 1's map
    int pageOneLines = 0;          // the lines beneath the map: every place's, or none
    double pageOneFirstRow = 0;    // the first of them
    std::vector<int> linePages;    // the lines of each further page before the answers
    std::vector<int> answerPages;  // the answers of each page headed "Antwoorden"

    int WritingPages() const { return 1 + static_cast<int>(linePages.size()); } // the answers' come after
    int Pages() const { return WritingPages() + static_cast<int>(answerPages.size()); }
};

// The pages for `places` places: page 1 holds the map and, where they fit beneath it with the
// map made a little smaller, the lines of all the places; otherwise the full map alone, and the
// lines follow on pages of their own. Lines and answers that need more than one page are spread
// evenly over as few as hold them.
WorksheetLayout LayOutWorksheet(int places);
