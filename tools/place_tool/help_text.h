// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What `vendrimo-plaatsen --help` prints.
#pragma once

extern const char* const kHelp;
