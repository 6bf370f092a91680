// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own error numbers that tests plant with a fault, named by what they mean, so that
// one test holds on POSIX and on Windows; the numbers themselves differ.
#pragma once

#include <string>

#ifdef _WIN32
#include "tests/support/planted_errors_windows.h"
#else
#include "tests/support/planted_errors_posix.h"
#endif

// The text the error table gives a system error it has no row of its own for.
inline std::string IoErrorText(int error) { return "I/O error " + std::to_string(error); }
