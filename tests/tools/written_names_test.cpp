// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Names as teachers write them: with the province or where the place lies, and by GeoNames'
// other names; and where each of the places sharing a name lies.
#include "tools/place_tool/written_names.h"

#include "tests/tools/list_fixture.h"

#include <gtest/gtest.h>

// Checks how a written place name is resolved, first on the parser and lookup alone and then
// through the tool's import and search output. The first test feeds ReadWrittenName straight into
// PlacesWritten and compares ids and candidate counts. The others run the tool in a temporary
// folder, so they also pin exit status, Dutch messages and column layout. Expected ids,
// inhabitants and link counts come from the built-in gazetteer data, so a change there can alter
// these expectations without any change in the lookup.
TEST(WrittenNames, AProvinceOrWhereAPlaceLiesSettlesANameAndOtherNamesFindTheirPlace)
{
    // Both Hengelos and both places called Nes recur here with different qualifiers, so a lookup
    // that ignored the qualifier would fail. The rows also cover parentheses, comma and semicolon
    // as separators, stray spaces, lower case, and a qualifier with or without its "bij" or "in".
    const struct {
        const char* written;
        std::int32_t id;
    } cases[] = {
        {"Hengelo (Overijssel)", 2754394},  {"Hengelo, Gelderland", 2754395}, {"Hengelo;Gelderland", 2754395},
        {" hengelo ( gelderland ) ", 2754395}, {"Hengelo (Bij Enschede)", 2754394}, {"Hengelo (Bronckhorst)", 2754395},
        {"Nes (Ameland)", 2750417},         {"Nes, in Heerenveen", 2750420},  {"Valkenburg (Limburg)", 2745874},
        {"Ljouwert", 2751792},              {"Snits", 2747063},               {"'s-Gravenhage", 2747373},
        {"Damwoude", 2757838},              {"Ljouwert (Friesland)", 2751792}, {"Den Bosch", 2747351},
    };
    for (const auto& c : cases) {
        const auto places = PlacesWritten(ReadWrittenName(c.written));
        // Must stay an ASSERT: the next line indexes places[0], which an empty result does not
        // have.
        ASSERT_EQ(places.size(), 1u) << c.written;
        EXPECT_EQ(places[0]->id, c.id) << c.written;
    }
    // A place's own name comes before another place's other name; a written place that lies
    // elsewhere is none.
    EXPECT_EQ(PlacesWritten(ReadWrittenName("Velsen"))[0]->gameName, "VELSEN ZUID");
    EXPECT_EQ(PlacesWritten(ReadWrittenName("Zwolle"))[0]->id, 2743477);
    // A qualifier that matches no candidate empties the result; it does not fall back to the two
    // Hengelos in Overijssel and Gelderland.
    EXPECT_TRUE(PlacesWritten(ReadWrittenName("Hengelo (Zeeland)")).empty());
    // Both places called Nes lie in Friesland, so the province leaves ids 2750417 and 2750420 and
    // the name stays ambiguous.
    EXPECT_EQ(PlacesWritten(ReadWrittenName("Nes (Friesland)")).size(), 2u);
}

TEST(WrittenNames, APlainNamesFileTakesThemAndSaysWhichPlaceEachIs)
{
    TempFolder folder;
    // Every line here settles on exactly one place, which the zero exit status below depends on.
    const ToolRun run = ImportText(folder, "Hengelo (Overijssel)\nNes, Ameland\nLjouwert\nSnits\n's-Gravenhage\n"
                                       "Valkenburg;Zuid-Holland\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const PlaceTable table = TableFromBytes(folder.Read("plaatsen.dat"));
    std::vector<std::string> names;
    // Places in the table are numbered from 1 up to and including PlaceCount.
    for (int place = 1; place <= table.PlaceCount; ++place)
        names.push_back(PlaceNameText(table, place));
    // The stored names come out in alphabetical order, not in the order of the lines:
    // 's-Gravenhage was fifth in the text but is first here as DEN HAAG.
    EXPECT_EQ(names, (std::vector<std::string>{"DEN HAAG", "HENGELO", "LEEUWARDEN", "NES", "SNEEK", "VALKENBURG"}));
    // Only this fragment is looked for, so the rest of the output may change without failing the
    // test.
    EXPECT_NE(run.out.find("regel 2: \"Nes, Ameland\" is NES in Ameland (Nes, Friesland, 1.140 inwoners, id 2750417)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("regel 3: \"Ljouwert\" is LEEUWARDEN (Leeuwarden, Friesland, 91.424 inwoners, id 2751792)\n"),
              std::string::npos)
        << run.out;
}

TEST(WrittenNames, AnAmbiguousOrMisplacedNameSaysWhereEachCandidateLiesAndHowToWriteIt)
{
    TempFolder folder;
    // The four lines cover two kinds of mistake: a name with several candidates, bare or with a
    // province that does not separate them, and a name whose qualifier fits none.
    const ToolRun run = ImportText(folder, "Nes\nNes (Friesland)\nHengelo (Zeeland)\nOudega (Noord-Holland)\n");
    EXPECT_EQ(run.status, 1);
    const std::string prefix = "vendrimo-plaatsen: " + folder.Path("lijst.txt") + ": ";
    const std::string nes = "    NES in Ameland (Nes, Friesland, 1.140 inwoners, id 2750417)\n"
                            "    NES in Heerenveen (Nes, Friesland, 1.080 inwoners, id 2750420)\n";
    // The whole error text is compared, which proves that one bad line does not end the run: all
    // four are reported in order, and the closing line comes once.
    EXPECT_EQ(run.errors,
              prefix + "regel 1: \"Nes\" is 2 plaatsen; schrijf erbij welke, zoals \"Nes (Ameland)\":\n" + nes + prefix +
                  "regel 2: \"Nes (Friesland)\" is 2 plaatsen; schrijf erbij welke, zoals \"Nes (Ameland)\":\n" + nes +
                  prefix +
                  "regel 3: \"Hengelo (Zeeland)\": er ligt geen \"Hengelo\" in Zeeland; wel:\n"
                  "    HENGELO bij Enschede (Hengelo, Overijssel, 102.773 inwoners, id 2754394)\n"
                  "    HENGELO in Bronckhorst (Hengelo, Gelderland, 4.510 inwoners, id 2754395)\n" +
                  prefix + "regel 4: \"Oudega (Noord-Holland)\": er ligt geen \"Oudega\" in Noord-Holland; wel:\n" +
                  "    OUDEGA in Smallingerland (Oudega, Friesland, 1.715 inwoners, id 2749136)\n"
                  "    OUDEGA in Sûdwest Fryslân (Oudega, Friesland, 595 inwoners, id 2749137)\n"
                  "vendrimo-plaatsen: niets geschreven; \"" +
                  folder.Path("plaatsen.dat") + "\" is onveranderd\n");
    // A failed import leaves the earlier place file byte for byte as it was.
    EXPECT_EQ(folder.Read("plaatsen.dat"), kOldList);
}

TEST(WrittenNames, SearchFindsOtherNamesAndSaysWhereSharedNamesLie)
{
    TempFolder folder;
    const std::string header =
        "naam            GeoNames                provincie      inwoners        id  links  boven  in lijst\n";
    // The "ook" line shows the other name in its stored spelling: the search for "snits" prints
    // "Snits".
    const struct {
        const char* text;
        std::string out;
    } cases[] = {
        {"Ljouwert", header + "LEEUWARDEN      Leeuwarden              Friesland        91.424   2751792    787     96"
                              "  ook Ljouwert\n1 plaats gevonden\n"},
        {"snits", header + "SNEEK           Sneek                   Friesland        32.811   2747063    765    137"
                           "  ook Snits\n1 plaats gevonden\n"},
        {"'s-Gravenhage", header + "DEN HAAG        The Hague               Zuid-Holland    474.292   2747373    560    368"
                                   "  ook 's-Gravenhage\n1 plaats gevonden\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool({"search", c.text, "--bestand", folder.Path("plaatsen.dat")});
        EXPECT_EQ(run.status, 0) << c.text;
        EXPECT_EQ(run.out, c.out);
    }
    // Both matches share name and province, so the place each lies in is what tells the two rows
    // apart.
    const ToolRun nes = RunTool({"search", "nes", "--provincie", "Friesland", "--bestand", folder.Path("x")});
    EXPECT_NE(nes.out.find("NES             Nes                     Friesland         1.140   2750417    781     37"
                           "  in Ameland\n"),
              std::string::npos)
        << nes.out;
    EXPECT_NE(nes.out.find("  in Heerenveen\n"), std::string::npos) << nes.out;
}
