// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows forks no child and has no user nobody: the tests that need one skip.
#include "tests/support/child_process.h"

const char* const kNobodyNeedsRoot = "Windows has no user nobody to become; the read-only tests stand in for it";

bool CanRunAsNobody() { return false; }

std::string RunInChild(ChildUser, const std::function<std::string()>&) { return "no child processes on Windows"; }
