// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and fonts compiled into the program.
#pragma once

#include <QFont>
#include <QImage>

enum class Artwork { Map, KeyTile, Button, Marker, Icon };

// A built-in picture, decoded anew on each call (share the result); stage 1..13 by StagePicture.
QImage BuiltInPicture(Artwork artwork);
QImage StagePicture(int stage);

// Registers the bundled font files, so every machine draws the same glyphs. Call once at start.
void RegisterBundledFonts();

enum class Weight { Regular, Bold };

// The window's fonts, by pixel height so the layout does not move with the screen's DPI:
// the sans-serif UI face, its Arial stand-in, and a heavy face for Arial Black.
QFont SansSerifFont(int pixels, Weight weight = Weight::Regular);
QFont ArialFont(int pixels, Weight weight = Weight::Regular);
QFont ArialBlackFont(int pixels);
