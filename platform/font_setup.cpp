// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// An empty fontconfig configuration, filled only with the program's own fonts once text needs them.
#include "platform/font_setup.h"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QLineEdit>
#include <QResource>
#include <fontconfig/fontconfig.h>
#include <utility>
#include <vector>

namespace {

// The font files noted and not yet added.
std::vector<const char*>& Pending()
{
    static std::vector<const char*> paths;
    return paths;
}

void AddFont(const char* path)
{
    const QResource font(QString::fromLatin1(path));
    if (!font.isValid())
        return;
    if (font.compressionAlgorithm() == QResource::NoCompression)
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
    else
        QFontDatabase::addApplicationFontFromData(font.uncompressedData());
}

} // namespace

void UseOnlyBundledFonts(std::initializer_list<const char*> resourcePaths)
{
    if (FcConfig* config = FcConfigCreate()) {
        FcConfigSetCurrent(config); // the font system keeps its own reference
        FcConfigDestroy(config);
    }
    Pending().assign(resourcePaths.begin(), resourcePaths.end());
}

void EnsureBundledFonts()
{
    if (Pending().empty())
        return;
    for (const char* path : std::exchange(Pending(), {}))
        AddFont(path);
    // A text field lays out its text as it is made, before any text is drawn: with no font yet,
    // the toolkit's placeholder. Laying it out again puts it in the font it is drawn in.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            QEvent change(QEvent::FontChange);
            QCoreApplication::sendEvent(field, &change);
        }
}
