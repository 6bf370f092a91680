// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The switch that lets a test put fakes in the place of the system's own calls.
#include "platform/files/system_calls.h"

namespace {

const SystemCalls* g_active = nullptr;

} // namespace

const SystemCalls& ActiveSystemCalls() { return g_active ? *g_active : SystemCallsOfTheSystem(); }

ScopedSystemCalls::ScopedSystemCalls(const SystemCalls& calls) : m_previous(g_active) { g_active = &calls; }
ScopedSystemCalls::~ScopedSystemCalls() { g_active = m_previous; }
