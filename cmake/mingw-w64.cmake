# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross building for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread and Qt need): the compilers, the resource compiler and where the target's own
# libraries are found. Used for Qt, the tool's libraries and the game alike (scripts/windows).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_AR ${triplet}-gcc-ar-posix)
set(CMAKE_RANLIB ${triplet}-gcc-ranlib-posix)
# The target's libraries: MinGW's own, and the prefixes given in CMAKE_PREFIX_PATH or
# CMAKE_FIND_ROOT_PATH; programs (moc, rcc, python) come from the build machine. A prefix path is
# a root too, since the searches below look under the roots only.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${triplet} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
