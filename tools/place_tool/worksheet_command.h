// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// `vendrimo-plaatsen worksheet`: a blind-map worksheet of the place list, as a PDF.
#pragma once

#include "place_store/place_table.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

struct WorksheetOptions {
    bool grey = false;                  // --grijs
    std::optional<std::uint32_t> seed;  // --zaad; a random one when absent
    std::optional<int> count;           // --aantal; every place in play when absent
    std::string list;                   // --lijst, for the command that makes the sheet again
};

// Makes the worksheet of `table`, read from `placeFile`, and writes it to `pdfPath` (beside it
// and renamed over it) or, when that is empty or "-", to `out`. Reports to `out` and `errors`
// as the tool does; returns the exit status.
int WriteWorksheet(const PlaceTable& table, const std::string& placeFile, const WorksheetOptions& options,
                   const std::string& pdfPath, std::ostream& out, std::ostream& errors);
