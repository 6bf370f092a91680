// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader and writer: quoting, line breaks inside fields, line numbers and failures.
#include "tools/place_tool/csv_text.h"

#include <gtest/gtest.h>

// Checks ParseCsv, CsvLine and DetectDelimiter on short literal texts. A parse gives records with
// the line each starts on, or a failure message in Dutch that names the line. Writing is checked
// both against the exact text and by parsing it back.
TEST(CsvText, QuotedFieldsHoldDelimitersQuotesAndLineBreaks)
{
    const CsvParse parse = ParseCsv("a,\"b,\"\"c\"\"\"\r\n\n\"two\nlines\",x\n  ,\nlast,\"\"", ',');
    ASSERT_EQ(parse.failure, "");
    ASSERT_EQ(parse.records.size(), 4u);
    EXPECT_EQ(parse.records[0].fields, (std::vector<std::string>{"a", "b,\"c\""}));
    EXPECT_EQ(parse.records[1].line, 3);
    EXPECT_EQ(parse.records[1].fields, (std::vector<std::string>{"two\nlines", "x"}));
    EXPECT_EQ(parse.records[2].line, 5);
    EXPECT_EQ(parse.records[2].fields, (std::vector<std::string>{"  ", ""}));
    EXPECT_EQ(parse.records[3].line, 6);
    EXPECT_EQ(parse.records[3].fields, (std::vector<std::string>{"last", ""}));
}

TEST(CsvText, BrokenQuotingNamesItsLine)
{
    EXPECT_EQ(ParseCsv("a,b\n\"open,c\nd\n", ',').failure, "regel 2: een aanhalingsteken wordt niet gesloten");
    EXPECT_EQ(ParseCsv("a,b\nc,\"d\"e\n", ',').failure, "regel 2: tekst na een aanhalingsteken dat een veld sluit");
}

TEST(CsvText, WrittenLinesReadBackAsTheSameFields)
{
    const std::vector<std::string> fields = {"DEN HAAG", "a,b", "say \"hi\"", " X ", "x;y", "", "two\nlines"};
    const std::string line = CsvLine(fields);
    // Outer spaces and a semicolon are quoted too, though commas delimit here; the inner space of
    // DEN HAAG and the empty field are not.
    EXPECT_EQ(line, "DEN HAAG,\"a,b\",\"say \"\"hi\"\"\",\" X \",\"x;y\",,\"two\nlines\"\n");
    const CsvParse parse = ParseCsv(line, ',');
    ASSERT_EQ(parse.records.size(), 1u);
    EXPECT_EQ(parse.records[0].fields, fields);
}

TEST(CsvText, SemicolonsAreTheDelimiterOnlyWithoutCommas)
{
    // Only the first line decides: the comma in the second does not count.
    EXPECT_EQ(DetectDelimiter("nummer;naam;links;boven\n1,2"), ';');
    EXPECT_EQ(DetectDelimiter("nummer,naam;x,links"), ',');
    EXPECT_EQ(DetectDelimiter("naam"), ',');
}
