// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a piece of a test in a forked child (POSIX), for conditions a test must not set on itself:
// an unprivileged user (root is denied nothing) or a lowered limit of open files.
#pragma once

#include <functional>
#include <string>

enum class ChildUser { Same, Nobody };

// Only root may drop to nobody; a test that needs it skips elsewhere, giving kNobodyNeedsRoot as
// the reason. Windows has no such user and no fork (child_process_windows.cpp): such tests skip
// there, and the read-only attribute, which binds every user, stands in for them.
bool CanRunAsNobody();
extern const char* const kNobodyNeedsRoot;

// Runs `body` in a child process, as `user`, and returns what it returned (or a line saying how
// the child died). Call it before any thread is started.
std::string RunInChild(ChildUser user, const std::function<std::string()>& body);
