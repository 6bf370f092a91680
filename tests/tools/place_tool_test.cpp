// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: list's lines, usage mistakes, a place file that is replaced whole or not at all,
// and counts of one in the singular.
#include "tools/place_tool/file_access.h"

#include "tests/support/fault_calls.h"
#include "tests/support/place_fixture.h"
#include "tests/support/planted_errors.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/list_fixture.h"
#include "tests/tools/tool_run.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

// "ÉDE" in Windows-1252: a name with an accented capital.
const std::string kEde = "\xC9\x44\x45";

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

TEST(PlaceTool, ListShowsPlacesInPlayAndNamedOrPlacedOnesBeyond)
{
    TempFolder folder;
    // A count of 2 puts the empty second place in play, so it is listed although it has neither
    // name nor position, and puts ÉDE out of play.
    PlaceTable table = TableOf({{"ASSEN", 880, 200}, {"", 0, 0}, {kEde, 700, 330}}, 2);
    // A top alone, without a name, is enough to have place 5 listed; place 4 has neither and is
    // left out.
    MarkerTopOf(table, 5) = 44;
    // Byte 0x81 has no character in Windows-1252, so list prints it as "\x81". Place 200 is the
    // last one, so the listing must run to the very end of the table.
    StoreName(PlaceNameOf(table, 200), "LAATSTE\x81");
    folder.Write("plaatsen.dat", BytesOf(table));
    // Run without --bestand, list takes plaatsen.dat from the current folder.
    ScopedCurrentFolder here(folder.Path());
    const ToolRun run = RunTool({"list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, " nr  naam             links  boven\n"
                       "  1  ASSEN              880    200  in spel\n"
                       "  2                       0      0  in spel\n"
                       "  3  ÉDE                700    330  buiten spel\n"
                       "  5                       0     44  buiten spel\n"
                       "200  LAATSTE\\x81          0      0  buiten spel\n"
                       "2 plaatsen in spel (PlaceCount), 3 buiten spel\n");
}

TEST(PlaceTool, WrongUseAndUnreadableFilesExitWithTwo)
{
    TempFolder folder;
    folder.Write("kort.dat", {0, 0});
    // Ends the messages about wrong use only; a file that cannot be read gets a message without
    // the pointer to --help.
    const std::string hint = " (zie vendrimo-plaatsen --help)\n";
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{}, "geef een opdracht: list, check, export, import, worksheet, search, make, maps, terug, lijsten of "
             "snelkoppeling" + hint},
        {{"lijst"}, "onbekende opdracht \"lijst\"" + hint},
        {{"import"}, "verkeerd aantal argumenten voor \"import\"" + hint},
        {{"list", "extra"}, "verkeerd aantal argumenten voor \"list\"" + hint},
        {{"list", "--bestand"}, "--bestand heeft een pad nodig" + hint},
        {{"list", "--verbose"}, "onbekende optie \"--verbose\"" + hint},
        {{"list", "--bestand", folder.Path("kort.dat")},
         "\"" + folder.Path("kort.dat") + "\" is 2 bytes lang, korter dan de 4804 van een plaatsenbestand\n"},
        {{"export", "--bestand", folder.Path()}, "kan \"" + folder.Path() + "\" niet lezen: is een map\n"},
        {{"import", folder.Path("geen.csv")}, "kan \"" + folder.Path("geen.csv") + "\" niet lezen: bestaat niet\n"},
    };
    for (const auto& c : cases) {
        // Names the arguments in a failure, as all cases share the same checks.
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, "vendrimo-plaatsen: " + c.message);
        // Nothing on standard output, so a script that reads it does not take an error for a
        // result.
        EXPECT_EQ(run.out, "");
    }
    const ToolRun help = RunTool({"check", "--help"});
    EXPECT_EQ(help.status, 0);
    // The first 66 characters are exactly the line up to "OPDRACHT"; help that goes on differently
    // after it still passes. --help wins over the command before it and gives status 0.
    EXPECT_EQ(help.out.substr(0, 66), "Gebruik: vendrimo-plaatsen [--bestand PAD | --lijst NAAM] OPDRACHT");
}

TEST(PlaceTool, ExportWithoutFileWritesToStandardOutput)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", BytesOf(TableOf({{"ASSEN", 880, 200}, {" X ", 600, 300}})));
    const ToolRun run = RunTool({"export", "--bestand", folder.Path("plaatsen.dat")});
    EXPECT_EQ(run.status, 0);
    // " X " is written in quotes so that its outer spaces stay part of the name. The output is the
    // bare CSV, with no message mixed in.
    EXPECT_EQ(run.out, "nummer,naam,links,boven,in_spel\n1,ASSEN,880,200,ja\n2,\" X \",600,300,ja\n");
}

TEST(PlaceTool, FailedWriteLeavesTheOldFileAndNoNewOneBehind)
{
    TempFolder folder;
    const std::vector<unsigned char> old = BytesOf(TableOf({{"ASSEN", 880, 200}}));
    folder.Write("plaatsen.dat", old);
    folder.Write("lijst.csv", Bytes("naam,links,boven\nZWOLLE,830,260\n"));
    // The first file written is the copy of the old list, the second the new list; the list and
    // the old table are read and closed before them, and the mark on the list is closed last.
    const struct {
        Call call;
        // Counts calls of one kind from 1. Closes 1 and 2 belong to the CSV and the old table, so
        // 3 is the copy and 4 the new list.
        int nth;
        // The copy has the time in its name, which differs at each run; WithoutKeptTimes brings
        // the message to this fixed form before it is compared.
        std::string failing;
    } cases[] = {
        {Call::WriteAt, 1, "plaatsen.dat.vorige-(time)"},
        {Call::Close, 3, "plaatsen.dat.vorige-(time)"},
        {Call::WriteAt, 2, "plaatsen.dat"},
        {Call::Close, 4, "plaatsen.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing + " " + std::to_string(c.nth));
        // Made anew for each case, so that the count of calls starts again at 1.
        ScopedFault fault(FaultPlan{{{c.call, c.nth, kPlantedDiskFull}}});
        const ToolRun run = RunTool({"import", folder.Path("lijst.csv"), "--bestand", folder.Path("plaatsen.dat")});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(WithoutKeptTimes(run.errors),
                  "vendrimo-plaatsen: kan \"" + folder.Path(c.failing) +
                      "\" niet schrijven: de schijf is vol; het oude bestand is onveranderd\n");
        EXPECT_EQ(folder.Read("plaatsen.dat"), old);
        // The copy is gone too, even when it was complete and only the new list failed.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"lijst.csv", "plaatsen.dat"}));
    }
    // Writes cut short and interrupted go on until the whole table is there.
    ScopedFault fault(FaultPlan{{}, 1000, kCallsCanBeInterrupted});
    EXPECT_EQ(RunTool({"import", folder.Path("lijst.csv"), "--bestand", folder.Path("plaatsen.dat")}).status, 0);
    EXPECT_EQ(folder.Read("plaatsen.dat"), BytesOf(TableOf({{"ZWOLLE", 830, 260}})));
    // With at most 1000 bytes a write, the 4804 bytes of the new list take at least five: four of
    // 1000 and one of 804. It is a lower bound because the copy and repeated calls can add more.
    EXPECT_GE(fault.Calls(Call::WriteAt), 5);
}

TEST(PlaceTool, AnImportThatFailsAtAnyCallReportsItOrLosesNothing)
{
    // Each system call of an import over a list fails in turn. The import then either says so,
    // with exit status 2 and the folder as it was, or goes on where the failure loses nothing (a
    // file only read that does not close, the folder's flush) and keeps one copy of the old list.
    const std::vector<unsigned char> old = BytesOf(TableOf({{"ASSEN", 880, 200}}));
    const std::vector<unsigned char> next = BytesOf(TableOf({{"ZWOLLE", 830, 260}}));
    const auto prepare = [&](const TempFolder& folder) {
        folder.Write("plaatsen.dat", old);
        folder.Write("lijst.csv", Bytes("naam,links,boven\nZWOLLE,830,260\n"));
    };
    // How often a sound import makes each kind of call, filled by the run below and used as the
    // limits of the loops after it. A call added to the import is thus tried as well, without a
    // change here.
    int calls[kCallKinds] = {};
    {
        TempFolder folder;
        prepare(folder);
        // A plan without faults: the import runs normally and its calls are only counted.
        ScopedFault fault(FaultPlan{});
        ASSERT_EQ(RunTool({"import", folder.Path("lijst.csv"), "--bestand", folder.Path("plaatsen.dat")}).status, 0);
        for (int kind = 0; kind < kCallKinds; ++kind)
            calls[kind] = fault.Calls(Call(kind));
    }
    // Makes sure the lock is among the calls that are made to fail; with a count of 0 the loop
    // would pass over it in silence.
    EXPECT_EQ(calls[int(Call::Lock)], 1);
    for (int kind = 0; kind < kCallKinds; ++kind) {
        for (int nth = 1; nth <= calls[kind]; ++nth) {
            SCOPED_TRACE("call kind " + std::to_string(kind) + ", number " + std::to_string(nth));
            // A new folder for each failure, as an import that went through has replaced the list
            // and left a copy.
            TempFolder folder;
            prepare(folder);
            ToolRun run;
            {
                // In a block of its own, so that the fault has ended before the checks read the
                // folder with calls of their own.
                ScopedFault fault(FaultPlan{{{Call(kind), nth, kPlantedIoError}}});
                run = RunTool({"import", folder.Path("lijst.csv"), "--bestand", folder.Path("plaatsen.dat")});
            }
            // The import went on despite the failure: the new list must then be complete and the
            // old one kept in exactly one copy.
            if (run.status == 0) {
                EXPECT_EQ(folder.Read("plaatsen.dat"), next);
                EXPECT_EQ(folder.Read(OnlyKeptCopy(folder, "plaatsen.dat")), old);
                continue;
            }
            // Otherwise it has to say so with status 2, leaving the old list as it was and no
            // other file behind.
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.errors.find("vendrimo-plaatsen: "), std::string::npos);
            EXPECT_EQ(folder.Read("plaatsen.dat"), old);
            EXPECT_EQ(folder.Names(), (std::vector<std::string>{"lijst.csv", "plaatsen.dat"}));
        }
    }
}

TEST(PlaceTool, EveryCountThatCanBeOneSaysItInTheSingular)
{
    // Each case makes its files for a count of one or two, runs the tool and names what it prints.
    const std::vector<FixturePlace> places = {{"ASSEN", 880, 200}, {"EMMEN", 950, 230}};
    // The list with the first `count` of the two places, so count may not be more than 2.
    const auto listOf = [&](int count) {
        return BytesOf(TableOf(std::vector<FixturePlace>(places.begin(), places.begin() + count)));
    };
    const struct {
        std::string what;
        // Writes the files a case needs into the folder and returns the arguments. File names in
        // them can be relative, because the tool runs with that folder as its current one.
        std::function<std::vector<std::string>(const TempFolder&, int)> prepare; // the arguments
        // Each text runs on past the noun: "1 plaats gevonden" is not found in "1 plaatsen
        // gevonden", while "1 plaats" alone would be, and a wrong plural would pass.
        std::string one;
        std::string two;
    } cases[] = {
        {"list",
         [&](const TempFolder& folder, int n) {
             folder.Write("plaatsen.dat", listOf(n));
             return std::vector<std::string>{"list"};
         },
         "1 plaats in spel (PlaceCount)", "2 plaatsen in spel (PlaceCount)"},
        {"import",
         [&](const TempFolder& folder, int n) {
             // A plain list of names, one on each line, without a header or positions.
             folder.Write("namen.txt", Bytes(n == 1 ? "Assen\n" : "Assen\nEmmen\n"));
             return std::vector<std::string>{"import", "namen.txt"};
         },
         "geschreven: 1 plaats in spel, 0 buiten spel", "geschreven: 2 plaatsen in spel, 0 buiten spel"},
        {"import refusing a row",
         [&](const TempFolder& folder, int n) {
             // The number that varies here is that of the fields: the row has one or two where the
             // header has three.
             folder.Write("lijst.csv", Bytes(n == 1 ? "naam,links,boven\nASSEN\n" : "naam,links,boven\nASSEN,880\n"));
             return std::vector<std::string>{"import", "lijst.csv"};
         },
         "regel 2: 1 veld, terwijl de kopregel er 3 heeft", "regel 2: 2 velden, terwijl de kopregel er 3 heeft"},
        {"make",
         [&](const TempFolder&, int n) {
             return std::vector<std::string>{"make", "--aantal", std::to_string(n)};
         },
         "geschreven: 1 plaats in spel\n", "geschreven: 2 plaatsen in spel\n"},
        {"make asking too many",
         [&](const TempFolder&, int n) {
             // Asks for 3 places where the minimum number of inhabitants leaves fewer: 300000
             // leaves one in Utrecht, 130000 leaves two. These numbers go with the tool's own data
             // on places.
             return std::vector<std::string>{"make", "--provincie", "Utrecht", "--aantal", "3", "--minimaal",
                                             n == 1 ? "300000" : "130000"};
         },
         "meer dan de 1 speelbare plaats in Utrecht", "meer dan de 2 speelbare plaatsen in Utrecht"},
        {"make with a minimum",
         [&](const TempFolder&, int n) {
             // Here the minimum itself is the count in the message; 200 places are more than
             // Flevoland can give, which brings the message out.
             return std::vector<std::string>{"make", "--provincie", "Flevoland", "--aantal", "200", "--minimaal",
                                             std::to_string(n)};
         },
         "met minstens 1 inwoner (", "met minstens 2 inwoners ("},
        {"check of a short file",
         [&](const TempFolder& folder, int n) {
             folder.Write("plaatsen.dat", std::vector<unsigned char>(std::size_t(n), 0));
             return std::vector<std::string>{"check"};
         },
         "het bestand is 1 byte lang", "het bestand is 2 bytes lang"},
        {"list of a short file",
         [&](const TempFolder& folder, int n) {
             folder.Write("plaatsen.dat", std::vector<unsigned char>(std::size_t(n), 0));
             return std::vector<std::string>{"list"};
         },
         "is 1 byte lang, korter", "is 2 bytes lang, korter"},
        {"maps",
         [&](const TempFolder& folder, int n) {
             folder.Write("plaatsen.dat", listOf(n));
             return std::vector<std::string>{"maps"};
         },
         "geschreven: 1 markering\n", "geschreven: 2 markeringen\n"},
        {"worksheet",
         [&](const TempFolder& folder, int n) {
             // Only the places vary: the worksheet has two sheets in both cases.
             folder.Write("plaatsen.dat", listOf(n));
             return std::vector<std::string>{"worksheet", "werkblad.pdf"};
         },
         "geschreven: 1 plaats op 2 bladen", "geschreven: 2 plaatsen op 2 bladen"},
        {"worksheet asking too many",
         [&](const TempFolder& folder, int n) {
             // Asks for 3 places from a list of one or two, so the message has to name how many
             // there are.
             folder.Write("plaatsen.dat", listOf(n));
             return std::vector<std::string>{"worksheet", "--aantal", "3", "werkblad.pdf"};
         },
         "meer dan de 1 plaats in spel", "meer dan de 2 plaatsen in spel"},
        {"search",
         [&](const TempFolder&, int n) {
             return std::vector<std::string>{"search", n == 1 ? "Staphorst" : "Valkenburg"};
         },
         "1 plaats gevonden", "2 plaatsen gevonden"},
    };
    for (const auto& c : cases)
        for (const int count : {1, 2}) {
            SCOPED_TRACE(c.what + " with " + std::to_string(count));
            TempFolder folder;
            // Declared after the folder and so destroyed before it.
            ScopedCurrentFolder here(folder.Path());
            const ToolRun run = RunTool(c.prepare(folder, count));
            // Both outputs together, since some cases succeed and others are refused. The exit
            // status is not looked at here, only the wording.
            const std::string printed = run.out + run.errors;
            EXPECT_NE(printed.find(count == 1 ? c.one : c.two), std::string::npos) << printed;
        }
}
