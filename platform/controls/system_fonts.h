// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the system's own fonts and font rules out of the toolkit's sight, where the system
// lets a program do so.
#pragma once

// On Linux, gives fontconfig an empty configuration of the program's own, so that neither the
// system's fonts nor its rules are read. Windows' fonts stay: the program names its bundled
// faces, which the toolkit's font database then holds, and start-up reads no font file there.
void HideTheSystemFonts();
