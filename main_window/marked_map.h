// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's map with a mark at each place of the list in play, drawn as the starter map has
// its marks (place_store/map_marks.h): on the built-in map without marks as designed and at twice
// the size, and, on a screen that the build made the map's own pixels for (125 %, 150 %), in those
// pixels averaged afresh around each mark from the marked double-size map, as the build averages.
#pragma once

#include "place_store/place_table.h"
#include "platform/controls/picture.h"
#include "platform/pictures/edited_runs.h"

class MarkedMapPictures {
public:
    // The marks of `table` for a window on a screen of `ratio`.
    MarkedMapPictures(const PlaceTable& table, qreal ratio);

    // Has the map control draw them; they must outlive its drawing them.
    void ShowOn(Picture& map) const;

private:
    EditedRuns m_single;
    EditedRuns m_double;
    EditedRuns m_screen;
    qreal m_screenRatio = 0; // 0: no pixels made for the screen
};

// The map control's pictures, each kept as runs and already stretched to the control: as designed,
// at twice the size, and the pixels made for one screen (none where null).
void ShowMapPictures(Picture& map, const RunPicture& single, const RunPicture& twice, const ScreenPixels& screen);
