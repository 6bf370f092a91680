// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and fonts compiled into the program.
#pragma once

#include "main_window/fixed_captions.h"
#include "main_window/fonts.h"
#include "platform/controls/picture.h"
#include "platform/pictures/run_picture.h"

#include <QImage>

enum class Artwork { Map, KeyTile, Button, Marker, Icon, SpaceBar };

// Every built-in picture exists as designed and drawn afresh at twice the size, for screens
// scaled above 100 %.
enum class PictureSize { Single, Double };

// A built-in picture, read in place from the program's read-only data (no copy, nothing decoded).
// The map is the map without marks (marked_map.h draws a list's on it), already stretched to its
// control's 601 x 699 (1202 x 1398 at double size) with its see-through colour transparent, and
// the space bar is the button stretched to its control's 181 x 23 (362 x 46); the others are as
// designed. The map is kept as runs of pixels (BuiltInMap), and this unpacks a copy of it.
QImage BuiltInPicture(Artwork artwork, PictureSize size = PictureSize::Single);
// The map as it is kept: runs of pixels, read in place.
RunPicture BuiltInMap(PictureSize size = PictureSize::Single);
// Gallows stage 1..13 with its green background transparent, as a see-through picture control
// draws it.
QImage SeeThroughStagePicture(int stage, PictureSize size = PictureSize::Single);
// All thirteen stages as they lie stacked on the first screen, within stage 13's control, with
// their see-through background transparent.
RunPicture StackedStages(PictureSize size = PictureSize::Single);

// A built-in picture or the stack of stages as the build made it for a screen of `ratio` (1.25 or
// 1.5), in that screen's device pixels (the map and the stack as runs); empty for other ratios.
ScreenPixels ScreenPicture(Artwork artwork, qreal ratio);
ScreenPixels StackedStagesOnScreen(qreal ratio);

// A fixed caption (fixed_captions.h) as its opaque label draws it on a screen of `ratio`, made by
// the build, in that screen's device pixels; null for any other caption, look or ratio.
QImage CaptionPicture(const char* text, const CaptionLook& look, qreal ratio = 1);
