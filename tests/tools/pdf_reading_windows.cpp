// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no reader of the tool's PDFs: the tests that read pages back skip there, and no
// page is read.
#include "tests/tools/pdf_reading.h"

bool CanReadPdfs() { return false; }

std::vector<std::string> PageTexts(const std::string&) { return {}; }

std::vector<PageWord> PageWords(const std::string&, int) { return {}; }

PagePicture RenderPage(const std::string&, int, double) { return {}; }
