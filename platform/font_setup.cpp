// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// An empty fontconfig configuration, filled only with the program's own fonts once text needs them.
#include "platform/font_setup.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <dlfcn.h>
#include <utility>
#include <vector>

namespace {

// fontconfig's own functions, found in the copy the toolkit has loaded. The program does not link
// fontconfig itself: a library it names is searched before the C library for every symbol the
// process binds at start-up, which cost the start 0.56 million instructions.
template <typename Function>
Function* Fontconfig(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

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
    using Config = struct FcConfig;
    auto* create = Fontconfig<Config*()>("FcConfigCreate");
    auto* setCurrent = Fontconfig<int(Config*)>("FcConfigSetCurrent");
    auto* destroy = Fontconfig<void(Config*)>("FcConfigDestroy");
    if (create && setCurrent && destroy)
        if (Config* config = create()) {
            setCurrent(config); // the font system keeps its own reference
            destroy(config);
        }
    Pending().assign(resourcePaths.begin(), resourcePaths.end());
}

void EnsureBundledFonts()
{
    if (Pending().empty())
        return;
    for (const char* path : std::exchange(Pending(), {}))
        AddFont(path);
}
