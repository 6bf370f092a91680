// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' fonts stay in the font database beside the bundled ones, which the program names, and
// Qt's Windows platform draws them with its FreeType engine and the fields in Fusion, as on Linux.
#include "platform/controls/font_setup.h"
#include "platform/controls/system_fonts.h"

#include <QByteArray>
#include <QtGlobal>

void DrawAsEverySystemDoes()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    if (!qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE"))
        qputenv("QT_STYLE_OVERRIDE", "Fusion");
}

void HideTheSystemFonts() {}
