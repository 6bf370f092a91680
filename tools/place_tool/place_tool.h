// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of `vendrimo-plaatsen`: its subcommands, options, messages and exit statuses.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses: all is well; a problem found (check) or rows refused (import); wrong use or a
// file that cannot be read or written.
enum ExitStatus : int { kExitFine = 0, kExitProblems = 1, kExitTrouble = 2 };

// Where the program's standard output goes: a worksheet, being a PDF, is not written to a terminal.
enum class StandardOutput { Redirected, Terminal };

// Runs the tool with `arguments` (the program's name left off), writing results to `out` and
// messages to `errors`; returns the exit status.
int RunPlaceTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors,
                 StandardOutput standardOutput = StandardOutput::Redirected);
