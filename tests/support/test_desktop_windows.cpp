// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Under Wine, a desktop named after the test's process, which Wine shows as a desktop window of its
// own; on Windows itself the interactive desktop stays, the only one whose windows can be active.
#include "tests/support/test_desktop.h"

#include <cstdio>
#include <string>
#include <windows.h>

void TakeADesktopOfItsOwn()
{
    if (!::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        return;
    const std::wstring name = L"vendrimo-test-" + std::to_wstring(::GetCurrentProcessId());
    const HDESK desktop = ::CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop || !::SetThreadDesktop(desktop))
        std::fprintf(stderr, "no desktop of its own (error %lu): the test shares Wine's\n", ::GetLastError());
}
