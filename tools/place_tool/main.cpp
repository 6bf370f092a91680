// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of `vendrimo-plaatsen`: hands the command line to the tool.
#include "tools/place_tool/console.h"
#include "tools/place_tool/place_tool.h"

#include <iostream>

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    const StandardOutput standardOutput = PrepareStandardOutput();
    const int status = RunPlaceTool(arguments, std::cout, std::cerr, standardOutput);
    std::cout.flush();
    if (!std::cout)
        return kExitTrouble; // a full disk or a closed pipe behind a redirected export
    return status;
}
