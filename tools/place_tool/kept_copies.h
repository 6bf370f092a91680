// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The copies the tool keeps of the files it replaces, beside each file and dated by the local
// time of the replacement: "plaatsen.dat.vorige-2026-05-04-14.15.02", with "-2", "-3", … after a
// second copy within one second. The latest kKeptCopies stay.
#pragma once

#include <ctime>
#include <string>
#include <vector>

inline constexpr std::size_t kKeptCopies = 5;

struct KeptCopies {
    std::vector<std::string> paths; // oldest first
    std::string failure;            // empty when the folder could be read; else why not, in Dutch
};

// The dated copies kept of `path`, from the names in its folder.
KeptCopies KeptCopiesOf(const std::string& path);

// The name of the next copy of `path`, after the copies `kept` (KeptCopiesOf), at the local time
// `now`. It comes after each of them in their order even where the clock was put back.
std::string NextKeptName(const std::string& path, const std::vector<std::string>& kept, std::time_t now);

// The one copy that earlier versions of the tool kept, replacing it each time: `path`.vorige.
std::string OldKeptName(const std::string& path);
