// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A window test's own desktop, where the system shares one between test programs run side by side.
#pragma once

// Before the application object exists. Under Wine, where the window tests run side by side on one
// display, each takes a desktop of its own: Wine keeps one active window per desktop, and on a
// shared one every test's window would take the activation, and with it the keys, from the others'.
// On Linux's platforms (offscreen) and on Windows itself nothing changes.
void TakeADesktopOfItsOwn();
