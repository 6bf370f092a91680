// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the standard streams as the tool uses them, on each system: UTF-8 text in,
// UTF-8 bytes out, exactly as written.
#pragma once

#include "tools/place_tool/place_tool.h"

#include <string>
#include <vector>

// The arguments after the program's name, in UTF-8.
std::vector<std::string> CommandLineArguments(int argc, char* argv[]);

// Readies the standard output and error for UTF-8 bytes and tells whether the output is a terminal.
StandardOutput PrepareStandardOutput();
