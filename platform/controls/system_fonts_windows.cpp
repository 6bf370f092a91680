// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' fonts stay in the font database beside the bundled ones, which the program names.
#include "platform/controls/system_fonts.h"

void HideTheSystemFonts() {}
