// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's command line taken apart: the subcommand, its words, and the options with their values.
#pragma once

#include "tools/place_tool/list_making.h"
#include "tools/place_tool/worksheet_command.h"

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    std::string placeFile;             // --bestand; empty when not given
    std::optional<std::string> list;   // --lijst NAAM
    std::vector<std::string> words;    // the subcommand and its arguments
    WorksheetOptions worksheet;
    ListRequest request;
    std::vector<std::string> options;  // the options given that belong to some commands only
    std::string failure;               // a mistake in the options, in Dutch; empty when none
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The commands each option of CommandLine::options belongs to, to say so when it is given to another.
const std::vector<std::string>& CommandsOfOption(const std::string& option);
