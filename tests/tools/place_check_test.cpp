// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// check's findings on small tables and raw files, and its exit statuses.
#include "tools/place_tool/place_check.h"

#include "tests/support/place_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"

#include <gtest/gtest.h>

namespace {

// "ÉDE" in Windows-1252: a name with an accented capital.
const std::string kEde = "\xC9\x44\x45";

// Three well-spread places on the map.
std::vector<FixturePlace> Sound() { return {{"ASSEN", 880, 200}, {"DEN HAAG", 560, 380}, {"ZWOLLE", 830, 260}}; }

// Ends each line with a newline, so no findings give "" while one empty finding gives "\n".
// Comparing the joined texts checks the number, the wording and the order of the findings at once,
// and a mismatch is shown line by line.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

struct TableCase {
    // Also the last part of the test's name, through the lambda at the end of the suite, so it
    // must be unique and hold only letters, digits and underscores.
    const char* name; // the case's name in the test list
    const char* what;
    std::vector<FixturePlace> places;
    // The table's PlaceCount: places after it are out of play. The first case has four places and
    // a count of 3, so its fourth is reported as "buiten spel".
    int count;
    std::vector<std::string> findings;
};

// googletest finds this by the type's namespace, so it has to stay beside TableCase; without it a
// case would be printed as raw bytes.
void PrintTo(const TableCase& tableCase, std::ostream* out) { *out << tableCase.name; }

class CheckTableCases : public testing::TestWithParam<TableCase> {};

} // namespace

// An empty table is sound as well: a PlaceCount of 0 is no finding.
TEST(PlaceCheck, SoundTableHasNoFindings)
{
    EXPECT_EQ(Joined(CheckTable(TableOf(Sound()))), "");
    EXPECT_EQ(Joined(CheckTable(TableOf({}))), "");
}

TEST_P(CheckTableCases, FindsWhatSpoilsTheGame)
{
    EXPECT_EQ(Joined(CheckTable(TableOf(GetParam().places, GetParam().count))), Joined(GetParam().findings))
        << GetParam().what;
}

// The numbers stand on both sides of each limit. A left of 402 or 1004 is off the map, 403 and
// 1003 are on it; a top of -1 or 699 is off, 0 and 698 are on. Position 0, 0 counts as not placed
// rather than as off the map. Markers 10 across and 11 down from each other still overlap, while
// 11 across alone or 12 down alone is clear. A character is named once however often it occurs, as
// the "a" of "Den Haag".
INSTANTIATE_TEST_SUITE_P(
    PlaceCheck, CheckTableCases,
    testing::Values(
        TableCase{
            "CharactersNoKeyMakes",
            "characters no key makes, also out of play",
            {{"Den Haag", 560, 380}, {kEde, 700, 330}, {"ASSEN", 880, 200}, {"'S-GRAVENDEEL", 600, 420}},
            3,
            {"plaats 1 \"Den Haag\": \"e\", \"n\", \"a\", \"g\" staan op geen toets, dus de naam is niet te raden",
             "plaats 2 \"ÉDE\": \"É\" staat op geen toets, dus de naam is niet te raden",
             "plaats 4 \"'S-GRAVENDEEL\" (buiten spel): \"'\", \"-\" staan op geen toets, dus de naam is niet te raden",
             "PlaceCount is 3, maar de editor telt 4 plaatsen tot de eerste lege regel; zodra een nieuwe plaats een "
             "positie krijgt, wordt PlaceCount 4"}},
        TableCase{
            "DuplicateAndBlankRow",
            "a duplicate and a blank row in play; two spaces are no blank row",
            {{"ASSEN", 880, 200}, {" ", 0, 0}, {"ASSEN", 700, 330}, {"  ", 600, 300}},
            4,
            {"plaats 2 is leeg, maar hoort bij de plaatsen in spel (1 tot en met 4)",
             "plaats 3 \"ASSEN\" heeft dezelfde naam als plaats 1",
             "PlaceCount is 4, maar de editor telt 1 plaats tot de eerste lege regel; zodra een nieuwe plaats een "
             "positie krijgt, wordt PlaceCount 1"}},
        TableCase{"MarkersOffTheMap",
                  "markers without position, off the map at each edge, and on the edges",
                  {{"A", 0, 0},
                   {"B", 402, 300},
                   {"C", 1004, 300},
                   {"D", 600, -1},
                   {"E", 600, 699},
                   {"F", 403, 0},
                   {"G", 1003, 698}},
                  7,
                  {"plaats 1 \"A\" heeft nog geen positie op de kaart",
                   "plaats 2 \"B\": de markering (links 402, boven 300) ligt buiten de kaart",
                   "plaats 3 \"C\": de markering (links 1004, boven 300) ligt buiten de kaart",
                   "plaats 4 \"D\": de markering (links 600, boven -1) ligt buiten de kaart",
                   "plaats 5 \"E\": de markering (links 600, boven 699) ligt buiten de kaart"}},
        TableCase{"MarkersOnEachOther",
                  "markers on one spot, overlapping, and just clear of each other",
                  {{"A", 600, 300},
                   {"B", 600, 300},
                   {"C", 700, 300},
                   {"D", 710, 311},
                   {"E", 800, 300},
                   {"F", 811, 300},
                   {"G", 800, 312}},
                  7,
                  {"plaats 1 \"A\" en plaats 2 \"B\": de markeringen liggen op dezelfde plek (links 600, boven 300)",
                   "plaats 3 \"C\" en plaats 4 \"D\": de markeringen liggen over elkaar heen"}}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST(PlaceCheck, RawFileFindingsAreTheOnesLoadMends)
{
    PlaceTable table = TableOf(Sound());
    std::vector<unsigned char> bytes = BytesOf(table);
    // The count follows the 4800 bytes of the places, lowest byte first, so this one byte turns 3
    // into 201, one more than fits.
    bytes[4800] = 201;
    // A name takes 16 bytes, a length byte and 15 characters, so place 3 starts at byte 2 * 16 =
    // 32 and a length of 16 is one too many.
    bytes[16 * 2] = 16; // place 3
    // One byte over 4804: the extra byte is a finding, yet the rest is still examined, so all
    // three findings appear.
    bytes.push_back(0);
    EXPECT_EQ(Joined(CheckFileBytes(std::string(bytes.begin(), bytes.end()))),
              "het bestand is 4805 bytes lang; een plaatsenbestand is er 4804, het spel leest alleen de eerste\n"
              "PlaceCount is 201 in het bestand; dat moet 0 tot en met 200 zijn\n"
              "plaats 3: de lengtebyte is 16, meer dan 15; het spel neemt de eerste 15 tekens\n");
    // One byte short is different: the file cannot be loaded, and that is the only finding.
    EXPECT_EQ(Joined(CheckFileBytes(std::string(4803, '\0'))),
              "het bestand is 4803 bytes lang; een plaatsenbestand is er 4804, dus het spel kan het niet laden\n");
}

// Status 0 means nothing found, 1 a problem in the list, 2 a file that could not be read. Findings
// go to standard output, the failure to read to the error output.
TEST(PlaceCheck, ExitStatusSaysWhetherAProblemWasFound)
{
    TempFolder folder;
    folder.Write("goed.dat", BytesOf(TableOf(Sound())));
    folder.Write("dubbel.dat", BytesOf(TableOf({{"ASSEN", 880, 200}, {"ASSEN", 600, 300}})));
    folder.Write("kort.dat", {1, 2, 3});

    const ToolRun good = RunTool({"check", "--bestand", folder.Path("goed.dat")});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, "geen problemen gevonden in \"" + folder.Path("goed.dat") + "\"\n");

    // The option may also come before the command, with its value after an equals sign.
    const ToolRun duplicate = RunTool({"--bestand=" + folder.Path("dubbel.dat"), "check"});
    EXPECT_EQ(duplicate.status, 1);
    EXPECT_EQ(duplicate.out, "plaats 2 \"ASSEN\" heeft dezelfde naam als plaats 1\n"
                             "1 probleem gevonden in \"" +
                                 folder.Path("dubbel.dat") + "\"\n");

    // Three bytes can be read, so check reports the length as a problem and ends with 1; list ends
    // with 2 on a file that is too short.
    EXPECT_EQ(RunTool({"check", "--bestand", folder.Path("kort.dat")}).status, 1);

    const ToolRun missing = RunTool({"check", "--bestand", folder.Path("geen.dat")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.errors, "vendrimo-plaatsen: kan \"" + folder.Path("geen.dat") + "\" niet lezen: bestaat niet\n");
}
