// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// CSV text in and out: fields split by a delimiter, quoted with '"' where needed (RFC 4180).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    int line = 0; // the line the record starts on, 1 for the first
    std::vector<std::string> fields;
};

struct CsvParse {
    std::vector<CsvRecord> records; // every record, blank lines left out
    std::string failure;            // empty when the whole text was read; else where it broke
};

// The delimiter of a file whose first line is `headerLine`: ';' when it has semicolons but no
// commas (as spreadsheets set to Dutch write), else ','.
char DetectDelimiter(std::string_view headerLine);

// Splits `text` into records. Quoted fields may hold delimiters, doubled quotes and line breaks;
// lines may end in LF or CRLF. A quote left open or text after a closing quote is a failure.
CsvParse ParseCsv(std::string_view text, char delimiter);

// The text without the spaces and tabs at either end, as a field is read.
std::string Trimmed(std::string_view text);

// One line of CSV with a line feed: each field quoted when it holds a comma, a semicolon, a quote,
// a line break or a leading or trailing space.
std::string CsvLine(const std::vector<std::string>& fields);
