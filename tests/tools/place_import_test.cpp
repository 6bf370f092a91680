// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// import: the rows it refuses (and then writes nothing), the table it builds, and the round trip.
#include "tools/place_tool/place_import.h"

#include "tests/support/place_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"
#include "tools/place_tool/place_listing.h"

#include <gtest/gtest.h>

namespace {

// "ÉDE" in Windows-1252: a name with an accented capital.
const std::string kEde = "\xC9\x44\x45";

// Copies byte for byte, so "\xC5" in a literal arrives in the file as 0xC5, whatever the sign of
// char.
std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Goes straight to ImportCsv, without files or a command line, so the refusals come without the
// program name and path that the tool puts before them.
std::string Refusals(const std::string& csv)
{
    std::string text;
    for (const std::string& refusal : ImportCsv(csv).refusals)
        text += refusal + "\n";
    return text;
}

// Names and positions of all 200 places, and the count: what a player and the editor see.
void ExpectSamePlaces(const PlaceTable& actual, const PlaceTable& expected)
{
    // Compares what the places say rather than the raw bytes: a name that was shortened keeps old
    // bytes behind it, and those do not survive an export and import.
    EXPECT_EQ(actual.PlaceCount, expected.PlaceCount);
    for (int place = 1; place <= kMaxPlaces; ++place) {
        EXPECT_EQ(PlaceNameText(actual, place), PlaceNameText(expected, place)) << place;
        EXPECT_EQ(MarkerLeftOf(actual, place), MarkerLeftOf(expected, place)) << place;
        EXPECT_EQ(MarkerTopOf(actual, place), MarkerTopOf(expected, place)) << place;
    }
}

} // namespace

TEST(PlaceImport, BadRowsAreRefusedWithTheirLinesAndTheFileIsLeftAlone)
{
    TempFolder folder;
    const std::vector<unsigned char> old = BytesOf(TableOf({{"ASSEN", 880, 200}}));
    folder.Write("plaatsen.dat", old);
    folder.Write("lijst.csv", Bytes("nummer,naam,links,boven,in_spel\n"
                                    "1,ASSEN,880,200,ja\n"
                                    "2,NOORDOOSTPOLDERS,700,300,ja\n"
                                    "3,\xC5\x90SS,700,300,ja\n"
                                    "4,EDE,abc,300.5,ja\n"
                                    "5,EMMEN,1004,300,ja\n"
                                    "6,ASSEN,700,330,ja\n"
                                    "7,,600,300,ja\n"
                                    "8,HOORN,600,300,misschien\n"
                                    "9,\"DEL\nFT\",600,300,ja\n"
                                    "11,UTRECHT,600\n"
                                    "12,\"ZWOLLE\",830,260,ja\n"));
    const ToolRun run = RunTool({"import", folder.Path("lijst.csv"), "--bestand", folder.Path("plaatsen.dat")});
    EXPECT_EQ(run.status, 1);
    std::string expected;
    for (const char* refusal : {
             "3: \"NOORDOOSTPOLDERS\" is 16 tekens lang; een naam heeft er hooguit 15",
             "4: het teken \"Ő\" (U+0150) bestaat niet in Windows-1252",
             "5: links \"abc\" is geen geheel getal",
             "5: boven \"300.5\" is geen geheel getal",
             "6: de markering (links 1004, boven 300) ligt buiten de kaart: links moet 403 tot en met 1003 zijn, "
             "boven 0 tot en met 698",
             "8: de naam is leeg",
             "9: in_spel is \"misschien\"; dat moet \"ja\" of \"nee\" zijn",
             "10: de naam bevat het stuurteken U+000A",
             "12: 3 velden, terwijl de kopregel er 5 heeft",
             "7: \"ASSEN\" staat ook op regel 2",
         })
        expected += "vendrimo-plaatsen: " + folder.Path("lijst.csv") + ": regel " + refusal + "\n";
    expected += "vendrimo-plaatsen: niets geschreven; \"" + folder.Path("plaatsen.dat") + "\" is onveranderd\n";
    EXPECT_EQ(run.errors, expected);
    EXPECT_EQ(folder.Read("plaatsen.dat"), old);
    // The folder holds just the two files it began with: a refused import leaves no half-made file
    // and no copy of the old list.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"lijst.csv", "plaatsen.dat"}));
}

TEST(PlaceImport, HeaderAndNumberingMistakesAreRefused)
{
    EXPECT_EQ(Refusals(""), "het CSV-bestand is leeg; de kopregel nummer,naam,links,boven,in_spel ontbreekt\n");
    // A header alone would make an empty list, which is refused rather than written over a list
    // that is there.
    EXPECT_EQ(Refusals("naam,links,boven\n"), "geen enkele plaats in spel; een lege lijst wordt niet geschreven\n");
    // All mistakes in the header are named together, and the row below it is not judged.
    EXPECT_EQ(Refusals("naam,links,hoogte,naam\nA,600,300,A\n"),
              "regel 1: onbekende kolom \"hoogte\" (bekend: nummer, naam, links, boven, in_spel, provincie, "
              "geonames_id)\n"
              "regel 1: de kolom \"naam\" staat er twee keer\n"
              "regel 1: de kolom \"boven\" ontbreekt; links en boven horen bij elkaar\n");
    EXPECT_EQ(Refusals("naam,links,boven,in_spel\nA,600,300,nee\n"),
              "regel 2: een plaats buiten spel heeft een nummer nodig; de kolom \"nummer\" ontbreekt\n");
    EXPECT_EQ(Refusals("nummer,naam,links,boven,in_spel\n"
                       "1,A,600,300,ja\n2,B,650,300,ja\n"
                       "2,C,0,0,nee\n201,D,0,0,nee\n5,E,0,0,nee\n5,F,700,300,nee\n,G,0,0,nee\n"),
              "regel 8: een plaats buiten spel heeft een geheel nummer nodig, niet \"\"\n"
              "regel 4: nummer 2 van een plaats buiten spel moet tussen 3 en 200 liggen\n"
              "regel 5: nummer 201 van een plaats buiten spel moet tussen 3 en 200 liggen\n"
              "regel 7: nummer 5 staat ook op regel 6\n");
    std::string full = "naam,links,boven\n";
    // P0 to P200 makes 201 names, one more than fits. They share one position, which import does
    // not refuse: the only complaint is the number of places.
    for (int k = 0; k < 201; ++k)
        full += "P" + std::to_string(k) + ",600,300\n";
    EXPECT_EQ(Refusals(full), "201 plaatsen in spel; er passen er 200 in het bestand\n");
}

TEST(PlaceImport, PlacesInPlayAreSortedAsKlaarSortsThemAndTheRestIsZero)
{
    // A spreadsheet set to Dutch: byte-order mark, semicolons, CRLF; numbers in play are ignored.
    const PlaceImport import = ImportCsv("\xEF\xBB\xBFnummer;naam;links;boven;in_spel\r\n"
                                         "7;ZWOLLE;830;260;ja\r\n"
                                         "1;ÉDE;700;330;\r\n"
                                         "9;AMSTERDAM; 650 ;290;JA\r\n"
                                         "150;ZEVENAAR;0;0;nee\r\n"
                                         "\r\n;;;;\r\n"
                                         "3;EDE;705;340;ja\r\n");
    // Stops here on a refusal, as the counts and the table below would then mean nothing.
    ASSERT_EQ(import.refusals, std::vector<std::string>{});
    EXPECT_EQ(import.inPlay, 4);
    EXPECT_EQ(import.outOfPlay, 1);
    // Sorted by byte, so ÉDE, which starts with 0xC9, comes after ZWOLLE, which starts with 0x5A.
    // An empty in_spel and "JA" both count as in play, the spaces around 650 are dropped, and the
    // blank row and the row of semicolons are skipped.
    PlaceTable expected = TableOf({{"AMSTERDAM", 650, 290}, {"EDE", 705, 340}, {"ZWOLLE", 830, 260}, {kEde, 700, 330}});
    // Out of play the number does count: ZEVENAAR stays at 150, with nothing between it and the
    // four places in play.
    StoreName(PlaceNameOf(expected, 150), "ZEVENAAR");
    // Compares whole files, so a stray byte behind a name or in an unused place would fail here.
    EXPECT_EQ(BytesOf(import.table), BytesOf(expected));
}

TEST(PlaceImport, ExportThenImportGivesBackTheSamePlaces)
{
    TempFolder folder;
    // As the game saves it: sorted, old bytes behind shortened names, a name typed out of play.
    PlaceTable original = TableOf({{"AMSTERDAM", 650, 290},
                                   {"DEN HAAG", 560, 380},
                                   {"ZWOLLE", 830, 260},
                                   {"\x92S-GRAVENHAGE", 720, 420},
                                   {kEde, 700, 330}});
    // Storing the long name first leaves "STRAAT" in the field behind "DEN HAAG"; the export has
    // to stop at the name's length.
    StoreName(PlaceNameOf(original, 2), "DEN HAAGSTRAAT");
    StoreName(PlaceNameOf(original, 2), "DEN HAAG");
    // A name with a comma and quotes: the CSV has to put it in quotes and double those inside. It
    // has no position, so it is exported with 0,0.
    StoreName(PlaceNameOf(original, 7), "\xC9MMELOORD, \"N\"");
    StoreName(PlaceNameOf(original, 9), "URK");
    MarkerLeftOf(original, 9) = 760;
    MarkerTopOf(original, 9) = 250;
    MarkerLeftOf(original, 12) = 500; // a position without a name plays no part
    folder.Write("plaatsen.dat", BytesOf(original));

    const ToolRun exported = RunTool({"export", folder.Path("lijst.csv"), "--bestand", folder.Path("plaatsen.dat")});
    ASSERT_EQ(exported.status, 0) << exported.errors;
    const std::vector<unsigned char> csv = folder.Read("lijst.csv");
    EXPECT_EQ(std::string(csv.begin(), csv.end()), "nummer,naam,links,boven,in_spel\n"
                                                   "1,AMSTERDAM,650,290,ja\n"
                                                   "2,DEN HAAG,560,380,ja\n"
                                                   "3,ZWOLLE,830,260,ja\n"
                                                   "4,’S-GRAVENHAGE,720,420,ja\n"
                                                   "5,ÉDE,700,330,ja\n"
                                                   "7,\"ÉMMELOORD, \"\"N\"\"\",0,0,nee\n"
                                                   "9,URK,760,250,nee\n");
    // Imports into a new file, so nothing can be left over from the original. Characters that are
    // on no key give a notice and do not stop the import.
    const ToolRun imported = RunTool({"import", folder.Path("lijst.csv"), "--bestand", folder.Path("nieuw.dat")});
    ASSERT_EQ(imported.status, 0) << imported.errors;
    EXPECT_EQ(
        imported.out,
        "\"" + folder.Path("lijst.csv") + "\" gelezen als UTF-8\n\"" + folder.Path("nieuw.dat") +
            "\" geschreven: 5 plaatsen in spel, 2 buiten spel\n"
            "let op: plaats 4 \"’S-GRAVENHAGE\": \"’\", \"-\" staan op geen toets, dus de naam is niet te raden\n"
            "let op: plaats 5 \"ÉDE\": \"É\" staat op geen toets, dus de naam is niet te raden\n"
            "let op: plaats 7 \"ÉMMELOORD, \"N\"\" (buiten spel): \"É\", \",\", \"\"\" staan op geen toets, dus de "
            "naam is niet te raden\n");
    // Place 12 had a position but no name, so it was not exported and comes back as zero; the
    // original is brought in line before comparing.
    MarkerLeftOf(original, 12) = 0;
    ExpectSamePlaces(TableFromBytes(folder.Read("nieuw.dat")), original);
}

TEST(PlaceImport, NamesAreWrittenInCapitalsAsTheNameFieldWritesThemBeforeTheyAreChecked)
{
    EXPECT_EQ(Refusals("naam,links,boven\nASSEN,880,200\nAssen,880,210\n"), "regel 3: \"ASSEN\" staat ook op regel 2\n")
        << "the same name once it is in capitals";
    TempFolder folder;
    // Literals are split after "\xA9" and "\x9F", as a hex escape would otherwise take the letters
    // "d" and "e" that follow for more digits.
    folder.Write("lijst.csv", Bytes("naam,links,boven\n"
                                    "Den Haag,560,380\n"
                                    "\xC3\xA9" "de,700,330\n"        // éde
                                    "\xC4\xB1" "jmuiden,600,300\n"   // ıjmuiden, with a dotless i
                                    "stra\xC3\x9F" "e,650,300\n"     // straße: ß has no one capital
                                    "ZWOLLE,830,260\n"));
    const ToolRun run = RunTool({"import", folder.Path("lijst.csv"), "--bestand", folder.Path("plaatsen.dat")});
    EXPECT_EQ(run.status, 0) << run.errors;
    const PlaceTable table = TableFromBytes(folder.Read("plaatsen.dat"));
    // Stops when the count is wrong, since the names below are looked up by their sorted number.
    ASSERT_EQ(table.PlaceCount, 5);
    EXPECT_EQ(PlaceNameText(table, 1), "DEN HAAG");
    // The dotless i does not exist in Windows-1252, but its capital is a plain I. The row is
    // accepted only because capitals are made before characters are checked.
    EXPECT_EQ(PlaceNameText(table, 2), "IJMUIDEN");
    // The ß stays as byte 0xDF while the letters around it become capitals.
    EXPECT_EQ(PlaceNameText(table, 3), "STRA\xDF" "E");
    EXPECT_EQ(PlaceNameText(table, 4), "ZWOLLE");
    EXPECT_EQ(PlaceNameText(table, 5), "\xC9" "DE");
    // Looks for each notice within the output, which holds other lines too. The line number is
    // that of the CSV, not the place's number after sorting.
    for (const char* said : {"regel 2: \"Den Haag\" wordt \"DEN HAAG\", in hoofdletters zoals het spel namen schrijft\n",
                             "regel 3: \"\xC3\xA9" "de\" wordt \"\xC3\x89" "DE\", in hoofdletters zoals het spel namen schrijft\n",
                             "regel 5: \"stra\xC3\x9F" "e\" wordt \"STRA\xC3\x9F" "E\", in hoofdletters zoals het spel namen schrijft\n"})
        EXPECT_NE(run.out.find(said), std::string::npos) << said << " in:\n" << run.out;
    // A name that does not change gets no notice.
    EXPECT_EQ(run.out.find("regel 6:"), std::string::npos) << "ZWOLLE was in capitals already";
}
