// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the arguments are read in UTF-16 (the narrow ones have lost every character of the
// system's code page), and the console is set to UTF-8. The streams are binary, so that a PDF or
// a CSV sent to a file keeps its bytes and its line ends.
#include "tools/place_tool/console.h"

#include "platform/files/wide_text.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

std::vector<std::string> CommandLineArguments(int argc, char* argv[])
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide)
        return {argv + 1, argv + argc};
    std::vector<std::string> arguments;
    for (int k = 1; k < count; ++k)
        arguments.push_back(NarrowText(wide[k]));
    ::LocalFree(wide);
    return arguments;
}

StandardOutput PrepareStandardOutput()
{
    ::SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return _isatty(_fileno(stdout)) ? StandardOutput::Terminal : StandardOutput::Redirected;
}
