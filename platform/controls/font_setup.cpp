// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own fonts, added to the toolkit's font database once text needs them.
#include "platform/controls/font_setup.h"

#include "platform/controls/system_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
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
    HideTheSystemFonts();
    Pending().assign(resourcePaths.begin(), resourcePaths.end());
}

void EnsureBundledFonts()
{
    if (Pending().empty())
        return;
    for (const char* path : std::exchange(Pending(), {}))
        AddFont(path);
}
