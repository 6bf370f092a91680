// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and fonts compiled into the program.
#pragma once

#include <QFont>
#include <QImage>

enum class Artwork { Map, KeyTile, Button, Marker, Icon };

// Every built-in picture exists as designed and drawn afresh at twice the size, for screens
// scaled above 100 %.
enum class PictureSize { Single, Double };

// A built-in picture, read in place from the program's read-only data (no copy, nothing decoded).
// The map is already stretched to its control's 601 x 699 (1202 x 1398 at double size) with its
// see-through colour transparent; the others are as designed.
QImage BuiltInPicture(Artwork artwork, PictureSize size = PictureSize::Single);
// Gallows stage 1..13 as designed: an 8-bit picture whose green background is still green.
QImage StagePicture(int stage, PictureSize size = PictureSize::Single);
// All thirteen stages as they lie stacked on the first screen, within stage 13's control, with
// their see-through background transparent.
QImage StackedStages(PictureSize size = PictureSize::Single);

// Registers the bundled font files, so every machine draws the same glyphs. Call once at start.
void RegisterBundledFonts();

enum class Weight { Regular, Bold };

// The window's fonts, by pixel height so the layout does not move with the screen's DPI:
// the sans-serif UI face, its Arial stand-in, and a heavy face for Arial Black.
QFont SansSerifFont(int pixels, Weight weight = Weight::Regular);
QFont ArialFont(int pixels, Weight weight = Weight::Regular);
QFont ArialBlackFont(int pixels);
