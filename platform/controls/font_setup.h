// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the program's bundled fonts the only ones the toolkit sees.
#pragma once

#include <initializer_list>

// Before the application object exists: has the toolkit draw text, and the editor's fields and
// list, the same on every system: text with FreeType, which Linux's toolkit always uses (Windows'
// own engine blends with Windows' gamma), and the fields in Qt's Fusion style, Linux's own (not
// Windows'). A platform or a style the user names keeps his choice.
void DrawAsEverySystemDoes();

// Gives the font system an empty configuration of its own, so that neither the system's fonts
// nor its font rules are read (every machine then draws the same glyphs, and start-up does not
// parse the system's font configuration), and notes the font files at the given resource paths.
// They are added, without copying them, when text is first measured or drawn: a start-up that
// draws no text reads no font. Call once, after the application object exists and before any
// text is measured or drawn.
void UseOnlyBundledFonts(std::initializer_list<const char*> resourcePaths);

// Adds the noted font files unless they are added already. Every control calls it before it
// measures or draws text, and before the Qt widget that draws its text is made (viewed_control.h).
void EnsureBundledFonts();
