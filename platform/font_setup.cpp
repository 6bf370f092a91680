// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// An empty fontconfig configuration, filled only with the program's own fonts.
#include "platform/font_setup.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <fontconfig/fontconfig.h>

void UseOnlyBundledFonts(std::initializer_list<const char*> resourcePaths)
{
    if (FcConfig* config = FcConfigCreate()) {
        FcConfigSetCurrent(config); // the font system keeps its own reference
        FcConfigDestroy(config);
    }
    for (const char* path : resourcePaths) {
        const QResource font(QString::fromLatin1(path));
        if (!font.isValid())
            continue;
        if (font.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
        else
            QFontDatabase::addApplicationFontFromData(font.uncompressedData());
    }
}
