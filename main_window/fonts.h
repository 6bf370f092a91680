// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's bundled fonts and the faces the window draws its text in.
#pragma once

#include <QFont>

// Registers the bundled font files, so every machine draws the same glyphs. Call once at start.
void RegisterBundledFonts();

enum class Weight { Regular, Bold };

// The window's fonts, by pixel height so the layout does not move with the screen's DPI:
// the sans-serif UI face, its Arial stand-in, and a heavy face for Arial Black.
QFont SansSerifFont(int pixels, Weight weight = Weight::Regular);
QFont ArialFont(int pixels, Weight weight = Weight::Regular);
QFont ArialBlackFont(int pixels);
