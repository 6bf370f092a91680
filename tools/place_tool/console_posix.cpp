// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// On POSIX the arguments arrive as the terminal's bytes and the streams take them as they are.
#include "tools/place_tool/console.h"

#include <unistd.h>

std::vector<std::string> CommandLineArguments(int argc, char* argv[]) { return {argv + 1, argv + argc}; }

StandardOutput PrepareStandardOutput()
{
    return ::isatty(STDOUT_FILENO) ? StandardOutput::Terminal : StandardOutput::Redirected;
}
