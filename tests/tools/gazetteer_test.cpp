// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The gazetteer as committed: the starter places in it, its game names, and search over it.
#include "tools/place_tool/gazetteer.h"

#include "tests/support/place_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"
#include "tools/place_tool/built_in_data.h"
#include "tools/place_tool/csv_text.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

// Checks the committed place table from three sides: against the copy built into the tool, against
// the starter list and its binary place file, and through the search command's printed output. The
// data tests read the files themselves and look places up by id or game name, while the search
// tests run the tool on a list in a temporary folder and compare its text. Expected counts, ids,
// populations and markers are written out as literals, so a change to the committed table has to
// be carried into them.
const std::string kSourceDir = VENDRIMO_ASSETS_DIR "/..";

// Opened in binary so line endings arrive unchanged, which the byte for byte comparison with the
// built-in table needs. A file that cannot be opened gives an empty string, so a wrong path shows
// up later as a failed comparison or count.
std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Finds the place by walking all rows. An id that is absent throws, which ends the calling test
// with the id in its message instead of handing back some other place.
const GazetteerPlace& Committed(std::int32_t id)
{
    // Parsed on the first call and kept until the program ends. The references handed out point
    // into this object, so it has to stay static.
    static const GazetteerRead read = ReadGazetteer(FileText(kSourceDir + "/tools/gazetteer/data/gazetteer.csv"));
    for (const GazetteerPlace& place : read.places)
        if (place.id == id)
            return place;
    throw std::runtime_error("no place " + std::to_string(id) + " in the committed gazetteer");
}

// Each char is converted on its own, so a byte above 0x7F keeps its bits: a signed char of -62
// becomes 0xC2.
std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

TEST(Gazetteer, TheToolCarriesTheCommittedTableAndReadsEveryRow)
{
    const std::string committed = FileText(kSourceDir + "/tools/gazetteer/data/gazetteer.csv");
    // An edit to the CSV file that has not reached the tool's own copy fails here.
    EXPECT_EQ(GazetteerCsvFile(), committed);
    const GazetteerRead read = ReadGazetteer(committed);
    EXPECT_EQ(read.failure, "");
    EXPECT_EQ(read.places.size(), 1589u); // GeoNames' Dutch places of 500 or more, city districts left out
    // Two columns are not the expected header, so the read is refused by its first line, whatever
    // rows follow.
    EXPECT_EQ(ReadGazetteer("geonames_id,name\n1,A\n").failure, "de kopregel van de plaatsenlijst klopt niet");
}

TEST(Gazetteer, EveryStarterPlaceIsInItWithItsGameNameAndMarker)
{
    const CsvParse starter = ParseCsv(FileText(kSourceDir + "/tools/map/data/places.csv"), ',');
    // The header is counted as a record: 148 records are 147 places and one line of column names.
    ASSERT_EQ(starter.records.size(), 148u);
    const PlaceTable table = TableFromBytes(Bytes(FileText(VENDRIMO_ASSETS_DIR "/plaatsen.dat")));
    // Game name to (left, top), so a CSV row can find its marker in the binary table without the
    // two being in the same order.
    std::map<std::string, std::pair<int, int>> markers;
    // Places are numbered from 1, up to and including PlaceCount.
    for (int place = 1; place <= table.PlaceCount; ++place)
        markers[PlaceNameText(table, place)] = {MarkerLeftOf(table, place), MarkerTopOf(table, place)};
    // Two places with one name would share a key and leave fewer than 147 entries, so this also
    // shows that the names are unique.
    ASSERT_EQ(markers.size(), 147u);
    // Starts at 1 to skip the header record.
    for (std::size_t k = 1; k < starter.records.size(); ++k) {
        const auto& fields = starter.records[k].fields; // name,lat,lon,population,province,geonames_id,geonames_name
        // Column 5 holds the id. Text that is no number makes std::stoi throw, and an unknown id
        // makes Committed throw.
        const GazetteerPlace& place = Committed(std::stoi(fields[5]));
        SCOPED_TRACE(fields[0]);
        EXPECT_EQ(place.gameName, fields[0]);
        EXPECT_EQ(place.name, fields[6]);
        EXPECT_TRUE(place.Playable());
        // Has to stop the test: operator[] below would otherwise add a missing name with marker
        // (0, 0) and compare against that.
        ASSERT_EQ(markers.count(fields[0]), 1u);
        EXPECT_EQ(std::make_pair(place.markerLeft, place.markerTop), markers[fields[0]]);
    }
}

TEST(Gazetteer, GameNamesFollowTheRuleTheOverridesAndTheKeys)
{
    // An empty last field means that the place can be played; otherwise it is the exact reason the
    // gazetteer gives. HOEK VAN HOLLAND counts 4 + 1 + 3 + 1 + 7 = 16 characters, one over the
    // limit.
    const struct {
        std::int32_t id;
        const char* name;     // as GeoNames has it
        const char* gameName;
        const char* unplayable;
    } cases[] = {
        {2749182, "Oud-Beijerland", "OUD BEIJERLAND", ""},                          // a hyphen becomes a space
        {2757838, "Damwâld", "DAMWALD", ""},                                         // diacritics go
        {2747373, "The Hague", "DEN HAAG", ""},                                      // override: the Dutch name
        {2747351, "'s-Hertogenbosch", "DEN BOSCH", ""},                              // override: the everyday name
        {2747364, "'s-Gravenzande", "S GRAVENZANDE", ""},                            // override: no apostrophe key
        {2746031, "'t Zand", "T ZAND", ""},
        {2759875, "Alphen aan den Rijn", "ALPHEN", ""},                              // override: too long
        {2754007, "Hoek van Holland", "HOEK VAN HOLLAND", "16 tekens; er passen er 15 in een naam"},
        {2750177, "Nieuw- en Sint Joosland", "NIEUW EN SINT JOOSLAND", "22 tekens; er passen er 15 in een naam"},
        {2745874, "Valkenburg", "VALKENBURG", ""},                                   // Limburg
        {2745872, "Valkenburg", "VALKENBURG", ""},                                   // Zuid-Holland
    };
    for (const auto& c : cases) {
        const GazetteerPlace& place = Committed(c.id);
        EXPECT_EQ(place.name, c.name);
        EXPECT_EQ(place.gameName, c.gameName) << c.name;
        EXPECT_EQ(place.unplayable, c.unplayable) << c.name;
    }
    // The two rows above have equal names, so only the province shows that these ids lead to
    // different places.
    EXPECT_NE(Committed(2745874).province, Committed(2745872).province);
    // Every playable name can be guessed on the keys; every other one says why not.
    for (const GazetteerPlace& place : Gazetteer()) {
        // Worked out from the name alone, without asking the gazetteer: at most 15 characters, and
        // nothing but A to Z and the space.
        const bool keys = place.gameName.size() <= 15 &&
                          place.gameName.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ ") == std::string::npos;
        // Compared as equals, so it fails both for a playable name that cannot be typed and for a
        // good name marked unplayable.
        EXPECT_EQ(place.Playable(), keys) << place.name << ": " << place.unplayable;
    }
}

TEST(Gazetteer, PlacesSharingAGameNameAreToldApartByProvinceOrId)
{
    // The first map gathers the provinces in which a name occurs; the second counts the places per
    // name and province, where the province alone no longer tells them apart.
    std::map<std::string, std::set<std::string>> provinces;
    std::map<std::pair<std::string, Province>, int> sameProvince;
    for (const GazetteerPlace& place : Gazetteer()) {
        provinces[place.gameName].insert(std::string(ProvinceName(place.province)));
        // A new key starts at 0, so the first place with it makes the count 1.
        ++sameProvince[{place.gameName, place.province}];
    }
    EXPECT_EQ(provinces["VALKENBURG"], (std::set<std::string>{"Limburg", "Zuid-Holland"}));
    std::set<std::string> pairs;
    for (const auto& [key, count] : sameProvince)
        if (count > 1)
            pairs.insert(key.first);
    // The whole set is compared, so a new double name within one province fails here as much as
    // one that disappears.
    EXPECT_EQ(pairs, (std::set<std::string>{"BERG", "DOESBURG", "HALFWEG", "HEIDE", "HEUSDEN", "HOEVEN", "NES",
                                            "OUDEGA"}));
    EXPECT_EQ(PlacesNamed("Nes", Province::Friesland).size(), 2u);
}

TEST(GazetteerSearch, IgnoresCaseDiacriticsHyphensAndApostrophes)
{
    TempFolder folder; // no place file: nothing is in a list
    // The first spelling matches the game name and the others the GeoNames name, of which
    // "hertogenbosch" is only a part.
    for (const std::string text : {"den bosch", "'s-Hertogenbosch", "hertogenbosch", "S HERTOGENBOSCH"}) {
        const ToolRun run = RunTool({"search", text, "--bestand", folder.Path("plaatsen.dat")});
        EXPECT_EQ(run.status, 0) << text;
        EXPECT_EQ(run.out, "naam            GeoNames                provincie      inwoners        id  links  boven  in lijst\n"
                           "DEN BOSCH       's-Hertogenbosch        Noord-Brabant   134.520   2747351    712    461\n"
                           "1 plaats gevonden\n")
            << text;
    }
    // Biggest first, one province, an unplayable place saying why, and the same place found by its diacritics.
    const ToolRun walden = RunTool({"search", "walden", "--provincie", "fryslân", "--bestand", folder.Path("x")});
    // The search text has no circumflex where the name has one, and the province is given under
    // its Frisian name but printed as Friesland.
    EXPECT_EQ(walden.out, "naam            GeoNames                provincie      inwoners        id  links  boven  in lijst\n"
                          "FEANWALDEN      Feanwâlden              Friesland         3.440   2745743    812     87\n"
                          "1 plaats gevonden\n");
    const ToolRun hoek = RunTool({"search", "hoek van h", "--bestand", folder.Path("x")});
    // The name column has room for 15 characters and a space, so this name of 16 pushes the rest
    // of its row one position to the right.
    EXPECT_NE(hoek.out.find("HOEK VAN HOLLAND Hoek van Holland        Zuid-Holland      9.400   2754007    535    392"
                            "  niet speelbaar: 16 tekens; er passen er 15 in een naam\n"),
              std::string::npos)
        << hoek.out;
}

TEST(GazetteerSearch, ShowsWhichPlacesTheListHolds)
{
    TempFolder folder;
    // HENGELO of Overijssel by its own marker, and a VALKENBURG put elsewhere by hand.
    folder.Write("plaatsen.dat", BytesOf(TableOf({{"HENGELO", 936, 322}, {"VALKENBURG", 700, 500}})));
    const ToolRun run = RunTool({"search", "valkenburg", "--bestand", folder.Path("plaatsen.dat")});
    // The list's marker (700, 500) is neither (580, 343) nor (793, 663), so both rows say "naam":
    // the name is in the list, but not at that place's own position.
    EXPECT_EQ(run.out, "naam            GeoNames                provincie      inwoners        id  links  boven  in lijst\n"
                       "VALKENBURG      Valkenburg              Zuid-Holland      3.925   2745872    580    343  naam"
                       "  in Katwijk\n"
                       "VALKENBURG      Valkenburg              Limburg           3.400   2745874    793    663  naam"
                       "  in Valkenburg aan de Geul\n"
                       "2 plaatsen gevonden\n");
    const ToolRun hengelo = RunTool({"search", "hengelo", "--bestand", folder.Path("plaatsen.dat")});
    // The list has HENGELO at (936, 322), exactly this row's marker, hence "ja". The other
    // Hengelo, at (864, 375), shares only the name.
    EXPECT_NE(hengelo.out.find("2754394    936    322  ja  bij Enschede\n"), std::string::npos) << hengelo.out;
    EXPECT_NE(hengelo.out.find("2754395    864    375  naam  in Bronckhorst\n"), std::string::npos) << hengelo.out;
}

TEST(GazetteerSearch, NothingFoundGivesTheThreeNearestNamesAndBadInputItsMessage)
{
    TempFolder folder;
    const ToolRun run = RunTool({"search", "Arnhm", "--bestand", folder.Path("plaatsen.dat")});
    // Status 1 means that the search ran and found nothing; bad input gives 2, as the cases below
    // show.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "geen plaats gevonden met \"Arnhm\" in de naam; het meest lijken erop:\n"
                       "naam            GeoNames                provincie      inwoners        id  links  boven  in lijst\n"
                       "ARNHEM          Arnhem                  Gelderland      141.674   2759661    804    392\n"
                       "ARUM            Arum                    Friesland           895   2759652    737    113\n"
                       "ARCEN           Arcen                   Limburg           8.793   2759684    846    514\n"
                       "3 plaatsen gevonden\n");
    // Ends the messages about wrong arguments. The case with the short file goes without it, since
    // there the command line itself was right.
    const std::string hint = " (zie vendrimo-plaatsen --help)\n";
    folder.Write("kort.dat", {1, 2, 3});
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"search", "Ede", "--provincie", "Brabant"},
         "onbekende provincie \"Brabant\"; de provincies zijn Drenthe, Flevoland, Friesland, Gelderland, Groningen, "
         "Limburg, Noord-Brabant, Noord-Holland, Overijssel, Utrecht, Zeeland en Zuid-Holland (Fryslân mag ook)" + hint},
        {{"search"}, "verkeerd aantal argumenten voor \"search\"" + hint},
        {{"list", "--provincie", "Utrecht"}, "--provincie hoort bij search en make" + hint},
        {{"search", "Ede", "--bestand", folder.Path("kort.dat")},
         "\"" + folder.Path("kort.dat") + "\" is 3 bytes lang, korter dan de 4804 van een plaatsenbestand\n"},
    };
    for (const auto& c : cases) {
        const ToolRun bad = RunTool(c.arguments);
        EXPECT_EQ(bad.status, 2) << c.message;
        EXPECT_EQ(bad.errors, "vendrimo-plaatsen: " + c.message);
        // A refused command prints nothing on its normal output, not even the table's header.
        EXPECT_EQ(bad.out, "");
    }
}
