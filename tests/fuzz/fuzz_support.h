// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What both fuzz targets share: the offscreen application, a scratch folder, and a hard check.
#pragma once

#include <string>

// Creates the one QApplication (offscreen platform) for the whole fuzzing run.
void StartOffscreenApplication(int* argc, char*** argv);

// A fresh folder under the temp directory, removed when the fuzzer exits normally.
std::string MakeScratchFolder();

// Writes `bytes` to `path`, replacing what the file held, in place (same file, same inode).
void WriteWholeFile(const std::string& path, const unsigned char* bytes, std::size_t size);

// The whole content of `path`.
std::string ReadWholeFile(const std::string& path);

// Stops the run with `what` when `condition` is false: libFuzzer then saves the input. `what` is
// built only on failure, so checks in loops cost no allocation.
#define FUZZ_CHECK(condition, what)                                                                                    \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            FailCheck(#condition, (what), __FILE__, __LINE__);                                                         \
    } while (false)
[[noreturn]] void FailCheck(const char* expression, const std::string& what, const char* file, int line);
