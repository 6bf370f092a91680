// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The font files built into the place-list tool (assets/fonts), so every machine prints the same.
#pragma once

#include <string_view>

std::string_view LiberationSansRegularFile();
std::string_view LiberationSansBoldFile();
