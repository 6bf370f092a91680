// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A small CSV reader and writer, enough for spreadsheets' UTF-8 CSV.
#include "tools/place_tool/csv_text.h"

// Splits CSV text into records and writes fields back as CSV lines. A caller can pick the
// delimiter from the first line, where a comma wins over semicolons, and pass it to the parser.
// The parser then walks the text once, with a few flags telling where in a field it is. Writing
// takes no delimiter: it puts commas and quotes the fields that hold either delimiter.
char DetectDelimiter(std::string_view headerLine)
{
    const std::string_view firstLine = headerLine.substr(0, headerLine.find('\n'));
    const bool commas = firstLine.find(',') != std::string_view::npos;
    const bool semicolons = firstLine.find(';') != std::string_view::npos;
    return semicolons && !commas ? ';' : ',';
}

CsvParse ParseCsv(std::string_view text, char delimiter)
{
    CsvParse result;
    CsvRecord record;
    std::string field;
    int line = 1;
    record.line = 1;
    bool quoted = false;       // inside a quoted field
    bool afterQuote = false;   // a quoted field has closed; only a delimiter or line end may follow
    bool fieldStarted = false; // the current record has a character or delimiter
    auto endRecord = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
        // A blank line still pushes one empty field, but nothing set the flag, so it is dropped. A
        // line holding only "" set it at the opening quote and is kept.
        if (fieldStarted)
            result.records.push_back(std::move(record));
        record = CsvRecord{};
        record.line = line;
        fieldStarted = false;
        afterQuote = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote must be tested before the single one: "a""b" reads as a"b, while
            // the other order would close the field after a.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
                afterQuote = true;
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
        } else if (c == delimiter) {
            record.fields.push_back(std::move(field));
            field.clear();
            fieldStarted = true;
            afterQuote = false;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r')
                ++i;
            // Counted before the record ends, because endRecord stamps the next record with this
            // number.
            ++line;
            endRecord();
        } else if (afterQuote) {
            result.failure = "regel " + std::to_string(line) + ": tekst na een aanhalingsteken dat een veld sluit";
            return result;
        } else if (c == '"' && field.empty()) {
            quoted = true;
            fieldStarted = true;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted) {
        // Gives the line the record starts on; the running count has by now passed every line
        // break the open quote swallowed.
        result.failure = "regel " + std::to_string(record.line) + ": een aanhalingsteken wordt niet gesloten";
        return result;
    }
    // Ends a last line that has no line feed. After a final line feed no field has started, so
    // this adds nothing.
    endRecord();
    return result;
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // For two spaces, "Den Haag" and one space, first is 2 and the last kept index 9, so 8
    // characters are taken.
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::string& field = fields[k];
        if (k > 0)
            line += ',';
        const bool needsQuotes = field.find_first_of(",\"\r\n;") != std::string::npos ||
                                 (!field.empty() && (field.front() == ' ' || field.back() == ' '));
        if (!needsQuotes) {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line + '\n';
}
