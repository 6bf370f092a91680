// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's typefaces: Liberation Sans from the tool itself, never the system's fonts.
#pragma once

#include <cairo.h>

enum class FontWeight { Regular, Bold };

// The face of that weight, made once and kept for the rest of the run; null when the font
// engine cannot read the built-in file.
cairo_font_face_t* WorksheetFont(FontWeight weight);

// Sets the context's font to that face at `size` points, unhinted, so that text measures the
// same on a scratch surface as on the page.
void UseFont(cairo_t* cr, FontWeight weight, double size);
