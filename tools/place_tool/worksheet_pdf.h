// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet as an A4 PDF: the map and lines to write on, then the answers.
#pragma once

#include "tools/place_tool/worksheet_map.h"
#include "tools/place_tool/worksheet_places.h"

#include <span>
#include <string>

struct WorksheetStyle {
    Palette palette = Palette::Game;
    std::string version;       // in every page's footer, to match a worksheet to its answers
    std::string remakeCommand; // under the answers: the command line that makes the same sheet
};

struct WorksheetDocument {
    std::string pdf; // the file's bytes
    int pages = 0;
    std::string failure; // empty when the PDF was made; else why not, in Dutch
};

// Page 1: the title, the map with a numbered mark per place and, where they fit, the lines to
// write the names on, else those follow on pages of their own; then from a new page the
// answers, headed "Antwoorden", by the names on a topography map. The places come in the
// order of their numbers.
WorksheetDocument MakeWorksheet(std::span<const AskedPlace> places, const WorksheetStyle& style);
