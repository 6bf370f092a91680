// Built-in pictures come from the program's resources; the fonts are registered from there too.
#include "main_window/artwork.h"

#include <QFontDatabase>

namespace {

QFont FontOf(const char* family, int pixels, Weight weight)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setWeight(weight == Weight::Bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage FromResource(const QString& name) { return QImage(QStringLiteral(":/assets/") + name); }

} // namespace

QImage BuiltInPicture(Artwork artwork)
{
    switch (artwork) {
    case Artwork::Map: return FromResource("map.bmp");
    case Artwork::KeyTile: return FromResource("key_tile.bmp");
    case Artwork::Button: return FromResource("button.bmp");
    case Artwork::Marker: return FromResource("marker.bmp");
    case Artwork::Icon: return FromResource("icon.bmp");
    }
    return {};
}

QImage StagePicture(int stage) { return FromResource(QStringLiteral("stage%1.bmp").arg(stage, 2, 10, QLatin1Char('0'))); }

void RegisterBundledFonts()
{
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "DejaVuSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") + QLatin1String(file));
}

QFont SansSerifFont(int pixels, Weight weight) { return FontOf("Liberation Sans", pixels, weight); }
QFont ArialFont(int pixels, Weight weight) { return FontOf("Liberation Sans", pixels, weight); }
QFont ArialBlackFont(int pixels) { return FontOf("DejaVu Sans", pixels, Weight::Bold); }
