// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The offscreen platform keeps each test program's windows to itself already.
#include "tests/support/test_desktop.h"

void TakeADesktopOfItsOwn() {}
