// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lists made from names alone: import of names settled by the gazetteer, and make.
#include "tools/place_tool/gazetteer.h"

#include "place_store/place_rules.h"
#include "tests/support/child_process.h"
#include "tests/tools/list_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

// Runs import and make on a list in a temporary folder and checks the places they write, or that a
// refusal leaves the old list as it was. Names go through the gazetteer, so the expected markers,
// populations and ids are those of the committed table and change with it. Refused names in the
// input give status 1, while unusable options, files or folders give 2. Successful runs are also
// checked for the kept copy of the list they replaced. The last test changes permissions and runs
// the tool in a child process as another user.
std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

TEST(ListFromNames, APlainFileOfNamesTakesGameNamesAndMarkersFromTheGazetteer)
{
    TempFolder folder;
    // Mixes line endings, an empty line and lower case on purpose; none of them may cost a place
    // or add one.
    const ToolRun run = ImportText(folder, "Den Bosch\r\n\nzwolle\n's-Gravenzande\nOud-Beijerland\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The order is that of the game names, not of the lines read: zwolle comes second in the input
    // and last in the list.
    EXPECT_EQ(PlacesInPlay(folder.Read("plaatsen.dat")),
              (std::vector<Listed>{{"DEN BOSCH", 712, 461}, {"OUD BEIJERLAND", 576, 430}, {"S GRAVENZANDE", 540, 386},
                                   {"ZWOLLE", 831, 263}}));
    const std::string kept = OnlyKeptCopy(folder, "plaatsen.dat");
    EXPECT_EQ(folder.Read(kept), kOldList);
    EXPECT_NE(run.out.find("de lijst die er stond, is bewaard als \"" + folder.Path(kept) + "\"\n"), std::string::npos);
    // Tells the user which place a name was taken for, as the game name and the GeoNames name can
    // differ a good deal.
    EXPECT_NE(run.out.find("regel 1: \"Den Bosch\" is DEN BOSCH ('s-Hertogenbosch, Noord-Brabant, 134.520 inwoners, "
                           "id 2747351)\n"),
              std::string::npos)
        << run.out;
}

TEST(ListFromNames, AnUnknownOrAmbiguousNameIsRefusedWithItsCandidatesAndNothingIsWritten)
{
    TempFolder folder;
    // The first line is good and the other three each fail in their own way: unknown, ambiguous
    // and too long. One refused line is enough to stop the whole import, so ARNHEM is not written
    // either.
    const ToolRun run = ImportText(folder, "Arnhem\nArnhm\nValkenburg\nHoek van Holland\n");
    EXPECT_EQ(run.status, 1);
    const std::string prefix = "vendrimo-plaatsen: " + folder.Path("lijst.txt") + ": ";
    // All faults are reported in one run, in the order of the lines, so the user can mend the file
    // in one go. The places that share a name are listed biggest first.
    EXPECT_EQ(run.errors,
              prefix + "regel 2: \"Arnhm\" staat niet in de lijst van Nederlandse plaatsen; het meest lijken erop:\n"
                       "    ARNHEM (Arnhem, Gelderland, 141.674 inwoners, id 2759661)\n"
                       "    ARUM (Arum, Friesland, 895 inwoners, id 2759652)\n"
                       "    ARCEN (Arcen, Limburg, 8.793 inwoners, id 2759684)\n" +
                  prefix +
                  "regel 3: \"Valkenburg\" is 2 plaatsen; schrijf erbij welke, zoals \"Valkenburg (Zuid-Holland)\":\n"
                  "    VALKENBURG in Katwijk (Valkenburg, Zuid-Holland, 3.925 inwoners, id 2745872)\n"
                  "    VALKENBURG in Valkenburg aan de Geul (Valkenburg, Limburg, 3.400 inwoners, id 2745874)\n" +
                  prefix +
                  "regel 4: HOEK VAN HOLLAND (Hoek van Holland, Zuid-Holland, 9.400 inwoners, id 2754007) kan niet in "
                  "het spel: 16 tekens; er passen er 15 in een naam (met een eigen naam en de kolommen links en boven "
                  "kan het wel)\n"
                  "vendrimo-plaatsen: niets geschreven; \"" +
                  folder.Path("plaatsen.dat") + "\" is onveranderd\n");
    EXPECT_EQ(folder.Read("plaatsen.dat"), kOldList);
    // No dated copy appears, since nothing was replaced.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"lijst.txt", "plaatsen.dat"}));
}

TEST(ListFromNames, ProvinceAndIdSettleANameAndPositionedRowsKeepTheirs)
{
    TempFolder folder;
    // The rows settle their place by province in capitals, by id, by province, by their own
    // position, and by an id without a name. The empty links and boven fields mean that the
    // gazetteer gives the marker.
    const ToolRun run = ImportText(folder, "naam;provincie;geonames_id;links;boven\n"
                                       "Valkenburg;LIMBURG;;;\n"
                                       "Nes;;2750420;;\n"
                                       "Alphen;Noord-Brabant;;;\n"
                                       "Fryslân-dorp;;;700;300\n"
                                       ";;2754395;;\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The row with its own position keeps its hyphen and circumflex, which the gazetteer's rule
    // would have removed. In the list Â is the single byte 0xC2; the N after it is no hexadecimal
    // digit, so the escape ends there.
    EXPECT_EQ(PlacesInPlay(folder.Read("plaatsen.dat")),
              (std::vector<Listed>{{"ALPHEN", 659, 514},
                                   {"FRYSL\xC2N-DORP", 700, 300},
                                   {"HENGELO", 864, 375},
                                   {"NES", 793, 132},
                                   {"VALKENBURG", 793, 663}}));
    // The same name twice is what check reports, and what import refuses when the gazetteer gives it.
    const ToolRun twice = ImportText(folder, "naam,provincie\nAlphen,Zuid-Holland\nAlphen,Noord-Brabant\n");
    // Each row settles on one place, but both have the game name ALPHEN, and the list may hold a
    // name only once.
    EXPECT_EQ(twice.status, 1);
    EXPECT_NE(twice.errors.find("regel 3: \"ALPHEN\" staat ook op regel 2\n"), std::string::npos) << twice.errors;
    // Rows that the gazetteer cannot settle: two places left within the province, none in it, an
    // unknown province, an id of a differently named place, and an id that is not in the table.
    const struct {
        std::string row;
        std::string refusal;
    } cases[] = {
        {"Nes,Friesland,", "regel 2: \"Nes\" is 2 plaatsen in Friesland; geef het geonames_id, of schrijf bij de naam "
                           "welke, zoals \"Nes (Ameland)\":\n    NES in Ameland (Nes, Friesland, 1.140 inwoners, id 2750417)\n"
                           "    NES in Heerenveen (Nes, Friesland, 1.080 inwoners, id 2750420)\n"},
        {"Hengelo,Zeeland,", "regel 2: \"Hengelo\" ligt niet in Zeeland; wel:"},
        {"Ede,Brabant,", "regel 2: onbekende provincie \"Brabant\"; de provincies zijn"},
        {"Ede,,2759875", "regel 2: geonames_id 2759875 is ALPHEN in Alphen aan den Rijn (Alphen aan den Rijn, Zuid-Holland, 70.251 "
                         "inwoners, id 2759875), niet \"Ede\""},
        {"Ede,,12", "regel 2: geonames_id \"12\" is geen plaats in de lijst van Nederlandse plaatsen"},
    };
    for (const auto& c : cases) {
        const ToolRun refused = ImportText(folder, "naam,provincie,geonames_id\n" + c.row + "\n");
        EXPECT_EQ(refused.status, 1) << c.row;
        EXPECT_NE(refused.errors.find(c.refusal), std::string::npos) << refused.errors;
        // ImportText puts the old list back at the start of each round, so every case is checked
        // against a fresh one.
        EXPECT_EQ(folder.Read("plaatsen.dat"), kOldList);
    }
}

TEST(ListFromNames, MakeTakesTheBiggestPlacesOfAProvinceWithoutCoveredMarkersOrNamesTwice)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", kOldList);
    const ToolRun run = RunTool({"make", "--provincie", "Gelderland", "--aantal", "20", "--bestand",
                                 folder.Path("plaatsen.dat")});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<Listed> places = PlacesInPlay(folder.Read("plaatsen.dat"));
    ASSERT_EQ(places.size(), 20u);
    std::set<std::string> names;
    for (std::size_t a = 0; a < places.size(); ++a) {
        names.insert(places[a].name);
        // Strictly smaller than its neighbour, all the way down: that proves both the order and
        // that no name occurs twice.
        if (a > 0) {
            EXPECT_LT(places[a - 1].name, places[a].name); // sorted as KLAAR sorts, no name twice
        }
        // Starting at a + 1 takes each pair once, 190 pairs for 20 places.
        for (std::size_t b = a + 1; b < places.size(); ++b)
            EXPECT_FALSE(MarkersOverlap(places[a].left, places[a].top, places[b].left, places[b].top))
                << places[a].name << " " << places[b].name;
        // A name that Gelderland does not have gives an empty result, so this shows that the
        // places come from the province asked for.
        const auto found = PlacesNamed(places[a].name, Province::Gelderland);
        ASSERT_FALSE(found.empty()) << places[a].name;
        EXPECT_TRUE(found[0]->Playable());
    }
    EXPECT_TRUE(names.count("APELDOORN") && names.count("NIJMEGEN") && names.count("ARNHEM"));
    // Duiven lies under Zevenaar's marker, so it is passed over and said so.
    EXPECT_FALSE(names.count("DUIVEN"));
    // DUIVEN would cover a marker already chosen, so it is skipped and the next place fills its
    // position: the list still has the 20 asked for.
    EXPECT_NE(run.out.find("1 plaats overgeslagen"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  DUIVEN (Duiven, Gelderland, 25.469 inwoners, id 2756507): de markering bedekt die van "
                           "ZEVENAAR\n"),
              std::string::npos);
    // Has to come before the next make, which keeps a second copy and would make OnlyKeptCopy
    // fail.
    EXPECT_EQ(folder.Read(OnlyKeptCopy(folder, "plaatsen.dat")), kOldList);
    // Without --aantal: as many as fit; --minimaal keeps the small ones out.
    const ToolRun all = RunTool({"make", "--minimaal", "50000", "--bestand", folder.Path("plaatsen.dat")});
    ASSERT_EQ(all.status, 0) << all.errors;
    // A list holds only names and markers, so the population is looked up again by game name.
    for (const Listed& place : PlacesInPlay(folder.Read("plaatsen.dat")))
        EXPECT_GE(PlacesNamed(place.name)[0]->population, 50000) << place.name;
}

TEST(ListFromNames, MakeRefusesACountItCannotMeetAndLeavesTheListAlone)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", kOldList);
    // The count is tried just outside both ends, 0 and 201. The others are valid numbers that the
    // gazetteer cannot meet, or a province it does not know.
    const struct {
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {{"--aantal", "0"}, "--aantal heeft een getal van 1 tot 200 nodig (zie vendrimo-plaatsen --help)"},
        {{"--aantal", "201"}, "--aantal heeft een getal van 1 tot 200 nodig (zie vendrimo-plaatsen --help)"},
        {{"--provincie", "Flevoland", "--aantal", "50"},
         "--aantal 50 is meer dan de 9 speelbare plaatsen in Flevoland (zie vendrimo-plaatsen search)"},
        {{"--minimaal", "1000000"},
         "er is geen speelbare plaats in Nederland met minstens 1.000.000 inwoners (zie vendrimo-plaatsen search)"},
        {{"--provincie", "Holland"}, "onbekende provincie \"Holland\"; de provincies zijn"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"make", "--bestand", folder.Path("plaatsen.dat")};
        // The options go after --bestand, so each case differs from the others in these alone.
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        // Searching backwards from position 0 tests whether the text starts with the message. The
        // rest is left open, because the unknown province is followed by the list of provinces.
        EXPECT_EQ(run.errors.rfind("vendrimo-plaatsen: " + c.message, 0), 0u) << run.errors;
        // Neither a copy nor an unfinished new file may be left behind by a refusal.
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"plaatsen.dat"});
        EXPECT_EQ(folder.Read("plaatsen.dat"), kOldList);
    }
}

TEST(ListFromNames, AFolderInPlaceOfTheListOrAMissingFolderIsReportedAndADamagedListIsKept)
{
    TempFolder folder;
    // A damaged list is no reason to refuse a new one, and is kept byte for byte.
    folder.Write("kapot.dat", {1, 2, 3});
    // make does not need to understand the list it replaces, only to keep its bytes.
    ASSERT_EQ(RunTool({"make", "--provincie", "Zeeland", "--bestand", folder.Path("kapot.dat")}).status, 0);
    const std::string kept = OnlyKeptCopy(folder, "kapot.dat");
    EXPECT_EQ(folder.Read(kept), (std::vector<unsigned char>{1, 2, 3}));
    // Cleared away so that the last check of the folder sees only what the failing runs leave.
    std::filesystem::remove(folder.Path("kapot.dat"));
    std::filesystem::remove(folder.Path(kept));
    // A folder where the list should be: it cannot be read, so it is not replaced.
    std::filesystem::create_directory(folder.Path("plaatsen.dat"));
    // A path that exists but cannot be read could not be kept as a copy, so the command stops
    // before writing.
    const ToolRun run = RunTool({"make", "--provincie", "Utrecht", "--bestand", folder.Path("plaatsen.dat")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "vendrimo-plaatsen: kan \"" + folder.Path("plaatsen.dat") +
                              "\" niet lezen: is een map; er is niets geschreven\n");
    // A list that does not exist yet is no error in itself; here the folder for it is missing too,
    // and the tool does not create one.
    const ToolRun missing = RunTool({"make", "--provincie", "Utrecht", "--bestand", folder.Path("geen/plaatsen.dat")});
    EXPECT_EQ(missing.status, 2);
    // Only the start is compared, as the reason that follows is not the subject here.
    EXPECT_EQ(missing.errors.rfind("vendrimo-plaatsen: kan geen nieuw bestand naast \"" +
                                       folder.Path("geen/plaatsen.dat") + "\" maken",
                                   0),
              0u)
        << missing.errors;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plaatsen.dat"});
}

TEST(ListFromNames, AFolderThatCannotBeWrittenOrAListThatCannotBeReadIsReportedAndLeftAlone)
{
    // Root is not held back by file permissions, so the refusals can only be seen as another user,
    // and becoming one takes root.
    if (!CanRunAsNobody())
        GTEST_SKIP() << kNobodyNeedsRoot;
    namespace fs = std::filesystem;
    TempFolder folder;
    folder.Write("plaatsen.dat", kOldList);
    folder.Write("lijst.txt", Bytes("Zwolle\n"));
    // Others may enter the folder and read it but not write in it: the old list can still be read,
    // and the first new file fails.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::group_read |
                                       fs::perms::others_exec | fs::perms::others_read);
    // Readable for others, so that import gets past its input and fails at writing, as make does.
    fs::permissions(folder.Path("lijst.txt"), fs::perms::owner_read | fs::perms::others_read);
    const std::string list = folder.Path("plaatsen.dat");
    // The child hands back one string, so statuses and messages are joined and compared together.
    const std::string unwritable = RunInChild(ChildUser::Nobody, [&] {
        const ToolRun make = RunTool({"make", "--provincie", "Zeeland", "--bestand", list});
        const ToolRun import = RunTool({"import", folder.Path("lijst.txt"), "--bestand", list});
        return std::to_string(make.status) + " " + make.errors + std::to_string(import.status) + " " + import.errors;
    });
    // The copy of the old list is the first file written, and its name holds the time.
    const std::string denied = "vendrimo-plaatsen: kan geen nieuw bestand naast \"" + list +
                               ".vorige-(time)\" maken: geen toegang\n";
    // Both commands fail on the copy of the old list, before the new list is begun. The times in
    // the two names may differ, so they are taken out first.
    EXPECT_EQ(WithoutKeptTimes(unwritable),
              "2 " + denied + "2 " + denied);
    // The folder is opened up again, so that in the next run only the list's own permissions can
    // be the cause.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(list, fs::perms::none);
    const std::string unreadable = RunInChild(ChildUser::Nobody, [&] {
        const ToolRun make = RunTool({"make", "--bestand", list});
        return std::to_string(make.status) + " " + make.errors;
    });
    // This time it is reading that fails, and the message names the list itself instead of a copy
    // beside it.
    EXPECT_EQ(unreadable, "2 vendrimo-plaatsen: kan \"" + list + "\" niet lezen: geen toegang; er is niets geschreven\n");
    // Gives the owner access again so that the old bytes can be compared below.
    fs::permissions(list, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folder.Read("plaatsen.dat"), kOldList);
    // Neither user's run left a copy or a part of a new list in the folder.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"lijst.txt", "plaatsen.dat"}));
}
