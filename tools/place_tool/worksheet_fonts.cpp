// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the built-in font files with FreeType straight from the program's image.
#include "tools/place_tool/worksheet_fonts.h"

#include "tools/place_tool/bundled_fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// The library and faces live until the process ends: cairo may keep a face in its caches for as
// long as it likes, so nothing here is ever freed.
cairo_font_face_t* OpenFace(std::string_view file)
{
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    FT_Face face = nullptr;
    if (!library || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                                       static_cast<FT_Long>(file.size()), 0, &face) != 0)
        return nullptr;
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_status(cairoFace) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return cairoFace;
}

} // namespace

cairo_font_face_t* WorksheetFont(FontWeight weight)
{
    static cairo_font_face_t* const regular = OpenFace(LiberationSansRegularFile());
    static cairo_font_face_t* const bold = OpenFace(LiberationSansBoldFile());
    return weight == FontWeight::Bold ? bold : regular;
}

void UseFont(cairo_t* cr, FontWeight weight, double size)
{
    cairo_set_font_face(cr, WorksheetFont(weight));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}
