// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// make for a topography lesson: the towns a lesson names before GeoNames' records of
// municipalities and districts, and --ook for a place whatever its size.
#include "tools/place_tool/list_making.h"

#include "tests/support/place_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Reads back the plaatsen.dat that Make had the tool write in the same folder. Places are numbered
// from 1 up to and including PlaceCount. A set drops order and repeats, so its size equals the
// number of places only if no two share a name.
std::set<std::string> Chosen(const TempFolder& folder)
{
    const PlaceTable table = TableFromBytes(folder.Read("plaatsen.dat"));
    std::set<std::string> names;
    for (int place = 1; place <= table.PlaceCount; ++place)
        names.insert(PlaceNameText(table, place));
    return names;
}

// Takes the options by value, so that it can put the command and --bestand before them without
// touching the case. The case's own options stay last: a lone --ook at the end really is the last
// argument, with no name after it.
ToolRun Make(const TempFolder& folder, std::vector<std::string> options)
{
    options.insert(options.begin(), {"make", "--bestand", folder.Path("plaatsen.dat")});
    return RunTool(options);
}

} // namespace

TEST(ListMaking, TownsALessonNamesComeBeforeMunicipalitiesAndDistrictsOfGeoNames)
{
    // Both columns are samples, not whole lists: Limburg asks for 20 places and the case names
    // nine of them. Places not named here may come or go without failing the test.
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> chosen;
        std::vector<std::string> notChosen;
    } cases[] = {
        // The whole country: ZAANSTAD and VELSEN ZUID are the municipalities' records, whose figures
        // put them before the towns under their markers; DE MEERN is a district of Utrecht.
        // GELEEN, BAARN and IJSSELSTEIN lie under the markers of SITTARD, SOEST and NIEUWEGEIN.
        {{},
         {"AMSTERDAM", "ZAANDAM", "IJMUIDEN", "SITTARD", "SOEST", "NIEUWEGEIN", "UTRECHT", "HAARLEM"},
         {"ZAANSTAD", "VELSEN ZUID", "DE MEERN", "BORSSELE", "GELEEN", "BAARN", "IJSSELSTEIN"}},
        {{"--provincie", "Limburg", "--aantal", "20"},
         {"MAASTRICHT", "HEERLEN", "VENLO", "SITTARD", "ROERMOND", "WEERT", "KERKRADE", "VENRAY", "STEIN"},
         {"GELEEN", "AMBY", "TEGELEN", "HOENSBROEK"}},
        {{"--provincie", "Utrecht"},
         {"UTRECHT", "AMERSFOORT", "VEENENDAAL", "ZEIST", "NIEUWEGEIN", "SOEST", "WOERDEN", "MAARSSEN"},
         {"DE MEERN", "VLEUTEN", "VELDHUIZEN", "HOOGLAND", "IJSSELSTEIN", "BAARN"}},
        {{"--provincie", "Noord-Holland", "--aantal", "30"},
         {"AMSTERDAM", "HAARLEM", "ZAANDAM", "IJMUIDEN", "HOOFDDORP", "ALKMAAR"},
         {"ZAANSTAD", "VELSEN ZUID"}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const ToolRun run = Make(folder, c.options);
        // Stops the test here, since Chosen needs the file that a run which succeeded has written.
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::set<std::string> chosen = Chosen(folder);
        for (const std::string& name : c.chosen)
            EXPECT_EQ(chosen.count(name), 1u) << name << " in " << testing::PrintToString(c.options);
        for (const std::string& name : c.notChosen)
            EXPECT_EQ(chosen.count(name), 0u) << name << " in " << testing::PrintToString(c.options);
    }
    // search says why a place comes last.
    TempFolder folder;
    // The folder is new and holds no plaatsen.dat, so search gives these reasons without a list
    // having been made.
    for (const auto& [text, why] : {std::pair{"zaanstad", "gemeente Zaanstad"}, std::pair{"velsen", "gemeente Velsen"},
                                    std::pair{"de meern", "wijk of dorp van UTRECHT"}}) {
        const ToolRun search = RunTool({"search", text, "--bestand", folder.Path("plaatsen.dat")});
        // The newline is part of what is looked for, so the reason must end the line: "gemeente
        // Zaanstad" followed by more text would fail.
        EXPECT_NE(search.out.find(std::string("  bij make achteraan: ") + why + "\n"), std::string::npos) << search.out;
    }
}

TEST(ListMaking, OokPutsAPlaceInWhateverItsSizeAndPassesOverWhatItsMarkerCovers)
{
    TempFolder folder;
    // Both spellings of the option are used, "--ook NAAM" and "--ook=NAAM". Nes on Ameland and De
    // Meern lie outside Limburg, so --ook is not held to --provincie, and Geleen is named twice to
    // show that a repeat does no harm.
    const ToolRun run = Make(folder, {"--provincie", "Limburg", "--aantal", "20", "--ook", "Geleen", "--ook=Nes (Ameland)",
                                      "--ook", "Geleen", "--ook", "De Meern"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::set<std::string> chosen = Chosen(folder);
    // The places of --ook count towards --aantal: Geleen, Nes and De Meern take three of the 20,
    // which leaves 17 for the others.
    EXPECT_EQ(chosen.size(), 20u);
    for (const std::string name : {"GELEEN", "NES", "DE MEERN", "MAASTRICHT"})
        EXPECT_EQ(chosen.count(name), 1u) << name;
    // Without --ook, the same province and number do choose SITTARD, as the test above expects.
    // With GELEEN fixed in the list, the larger town has to give way.
    EXPECT_EQ(chosen.count("SITTARD"), 0u);
    EXPECT_NE(run.out.find("  SITTARD (Sittard, Limburg, 48.400 inwoners, id 2747203): de markering bedekt die van "
                           "GELEEN\n"),
              std::string::npos)
        << run.out;
}

TEST(ListMaking, AnOokThatNamesNoPlaceOrCannotBeHadIsRefusedAndNothingIsWritten)
{
    // The end of two messages: a name that fits two places and one with the wrong place in
    // brackets get the same choices.
    const std::string nes = "\n    NES in Ameland (Nes, Friesland, 1.140 inwoners, id 2750417)"
                            "\n    NES in Heerenveen (Nes, Friesland, 1.080 inwoners, id 2750420)";
    // Where two --ook exclude each other, the message blames the later one, whatever its size:
    // Geleen is smaller than Sittard, but the Valkenburg in Katwijk is larger than the one in
    // Limburg. The suggestions for "Arnhm" do not go by size either, as ARUM with 895 inhabitants
    // stands before ARCEN with 8.793.
    const struct {
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {{"--ook", "Nes"}, "--ook \"Nes\" is 2 plaatsen; schrijf erbij welke, zoals \"Nes (Ameland)\":" + nes},
        {{"--ook", "Nes (Texel)"}, "--ook \"Nes (Texel)\": er ligt geen \"Nes\" in Texel; wel:" + nes},
        {{"--ook", "Arnhm"},
         "--ook \"Arnhm\" staat niet in de lijst van Nederlandse plaatsen; het meest lijken erop:"
         "\n    ARNHEM (Arnhem, Gelderland, 141.674 inwoners, id 2759661)"
         "\n    ARUM (Arum, Friesland, 895 inwoners, id 2759652)"
         "\n    ARCEN (Arcen, Limburg, 8.793 inwoners, id 2759684)"},
        {{"--ook", "Hoek van Holland"},
         "--ook \"Hoek van Holland\": HOEK VAN HOLLAND (Hoek van Holland, Zuid-Holland, 9.400 inwoners, id 2754007) "
         "kan niet in het spel: 16 tekens; er passen er 15 in een naam (zie vendrimo-plaatsen search)"},
        {{"--ook", "Sittard", "--ook", "Geleen"},
         "--ook \"Geleen\": GELEEN (Geleen, Limburg, 32.790 inwoners, id 2755616) heeft een markering over die van "
         "SITTARD (Sittard, Limburg, 48.400 inwoners, id 2747203); kies er een van de twee (zie vendrimo-plaatsen search)"},
        {{"--ook", "Valkenburg (Limburg)", "--ook", "Valkenburg (Katwijk)"},
         "--ook \"Valkenburg (Katwijk)\": VALKENBURG in Katwijk (Valkenburg, Zuid-Holland, 3.925 inwoners, id 2745872) "
         "heeft dezelfde naam als VALKENBURG in Valkenburg aan de Geul (Valkenburg, Limburg, 3.400 inwoners, id "
         "2745874); kies er een van de twee (zie vendrimo-plaatsen search)"},
        {{"--aantal", "1", "--ook", "Zwolle", "--ook", "Assen"},
         "--aantal 1 is minder dan de 2 plaatsen van --ook (zie vendrimo-plaatsen search)"},
        {{"--ook"}, "--ook heeft de naam van een plaats nodig (zie vendrimo-plaatsen --help)"},
        {{"--ook", " "}, "--ook heeft de naam van een plaats nodig (zie vendrimo-plaatsen --help)"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // A list that is already there makes a write visible: were the folder empty, the test
        // could not tell that a refusal also spares the old list.
        const std::vector<unsigned char> old = BytesOf(TableOf({{"ASSEN", 880, 200}}));
        folder.Write("plaatsen.dat", old);
        const ToolRun run = Make(folder, c.options);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.errors, "vendrimo-plaatsen: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folder.Read("plaatsen.dat"), old);
        // No map, copy or half-written file may be left beside the old list either.
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"plaatsen.dat"});
    }
    // Zwolle is a name that make accepts, so the refusal here comes from the command and not from
    // the place.
    const ToolRun search = RunTool({"search", "Ede", "--ook", "Zwolle"});
    EXPECT_EQ(search.status, 2);
    EXPECT_EQ(search.errors, "vendrimo-plaatsen: --ook hoort bij make (zie vendrimo-plaatsen --help)\n");
}
