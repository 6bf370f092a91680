// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// An empty fontconfig configuration, set through the copy of fontconfig the toolkit has loaded.
#include "platform/controls/font_setup.h"
#include "platform/controls/system_fonts.h"

#include <dlfcn.h>

namespace {

// fontconfig's own functions, found in the copy the toolkit has loaded. The program does not link
// fontconfig itself: a library it names is searched before the C library for every symbol the
// process binds at start-up, which cost the start 0.56 million instructions.
template <typename Function>
Function* Fontconfig(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

} // namespace

// The toolkit draws text with FreeType on Linux whatever the platform, and in Fusion unless a
// desktop names its own style.
void DrawAsEverySystemDoes() {}

void HideTheSystemFonts()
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
}
