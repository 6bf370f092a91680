// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts come from the program's resources; the faces are named for the families in them.
#include "main_window/fonts.h"

#include "platform/controls/font_setup.h"

namespace {

QFont FontOf(const char* family, int pixels, Weight weight)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setWeight(weight == Weight::Bold ? QFont::Bold : QFont::Normal);
    // Grey anti-aliasing on every desktop, whatever its sub-pixel setting, so the text looks the
    // same everywhere and as the pictures of the fixed captions show it.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
    return font;
}

} // namespace

void RegisterBundledFonts()
{
    UseOnlyBundledFonts({":/assets/fonts/LiberationSans-Regular.ttf", ":/assets/fonts/LiberationSans-Bold.ttf",
                         ":/assets/fonts/DejaVuSans-Bold.ttf"});
}

QFont SansSerifFont(int pixels, Weight weight) { return FontOf("Liberation Sans", pixels, weight); }
QFont ArialFont(int pixels, Weight weight) { return FontOf("Liberation Sans", pixels, weight); }
QFont ArialBlackFont(int pixels) { return FontOf("DejaVu Sans", pixels, Weight::Bold); }
