// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs vendrimo-plaatsen's command line in the test process and keeps what it printed.
#pragma once

#include "tools/place_tool/place_tool.h"

#include <sstream>
#include <string>
#include <vector>

struct ToolRun {
    int status = -1;
    std::string out;
    std::string errors;
};

inline ToolRun RunTool(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream errors;
    const int status = RunPlaceTool(arguments, out, errors);
    return {status, out.str(), errors.str()};
}
