// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in pictures come from the program's resources; the fonts are registered from there too.
#include "main_window/artwork.h"

#include "platform/font_setup.h"
#include "platform/picture_file.h"

#include <QResource>


namespace {

QFont FontOf(const char* family, int pixels, Weight weight)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setWeight(weight == Weight::Bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Built-in pictures go through the same checks and decoder as picture files, read in place.
QImage FromResource(const QString& name)
{
    const QResource resource(QStringLiteral(":/assets/") + name);
    return DecodePicture(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
}

} // namespace

QImage BuiltInPicture(Artwork artwork)
{
    static const char* const files[] = {"map.bmp", "key_tile.bmp", "button.bmp", "marker.bmp", "icon.bmp"};
    return FromResource(QLatin1String(files[static_cast<int>(artwork)]));
}

QImage StagePicture(int stage) { return FromResource(QStringLiteral("stage%1.bmp").arg(stage, 2, 10, QLatin1Char('0'))); }

void RegisterBundledFonts()
{
    UseOnlyBundledFonts({":/assets/fonts/LiberationSans-Regular.ttf", ":/assets/fonts/LiberationSans-Bold.ttf",
                         ":/assets/fonts/DejaVuSans-Bold.ttf"});
}

QFont SansSerifFont(int pixels, Weight weight) { return FontOf("Liberation Sans", pixels, weight); }
QFont ArialFont(int pixels, Weight weight) { return FontOf("Liberation Sans", pixels, weight); }
QFont ArialBlackFont(int pixels) { return FontOf("DejaVu Sans", pixels, Weight::Bold); }
