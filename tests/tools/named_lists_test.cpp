// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A list per class: --lijst NAAM in the player's folder, made by import and make with its maps,
// shown by lijsten, and refused for a name no folder may have or a list that is not there.
#include "tools/place_tool/list_names.h"

#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"
#include "tests/tools/list_fixture.h"
#include "tests/tools/player_folder_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The two iterators select the vector's range constructor, which turns each char into one byte.
std::vector<unsigned char> Text(const std::string& text) { return {text.begin(), text.end()}; }

// Opened as binary, so that no line ending is translated on the way. A file that cannot be opened
// gives an empty vector, not an error.
std::vector<unsigned char> FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Gives files and folders alike. A directory is walked in no set order, so the names are sorted
// before a test compares them. A folder that is not there makes the iterator throw.
std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// One run of steps on the same home: each command finds the lists that the earlier ones left, so
// the order of the steps matters.
TEST(NamedLists, MakeAndImportMakeTheListsFolderWithItsMapsAndListenShowsThem)
{
    TempFolder home;
    // Declared after home, and so destroyed before it.
    const ScopedPlayerFolder player(home);
    EXPECT_EQ(RunTool({"lijsten"}).out, "nog geen lijsten in \"" + player.Lists() +
                                            "\"; maak er een met \"vendrimo-plaatsen --lijst NAAM make\" of "
                                            "\"vendrimo-plaatsen --lijst NAAM import BESTAND\"\n");
    const ToolRun made = RunTool({"--lijst", "groep 7", "make", "--provincie", "Utrecht", "--aantal", "5"});
    ASSERT_EQ(made.status, 0) << made.errors;
    EXPECT_EQ(NamesIn(player.List("groep 7")),
              (std::vector<std::string>{"kaartnedplaatsen.bmp", "kaartnedzonderplaatsen.bmp", "plaatsen.dat"}));
    EXPECT_NE(made.out.find("\"" + player.InList("groep 7", "plaatsen.dat") + "\" geschreven: 5 plaatsen in spel"),
              std::string::npos)
        << made.out;
    EXPECT_NE(made.out.find("de lijst \"groep 7\" is nieuw; "), std::string::npos) << made.out;
    EXPECT_NE(made.out.find("\"" + player.InList("groep 7", "kaartnedplaatsen.bmp") + "\" geschreven: 5 markeringen"),
              std::string::npos);
    // The file itself must hold the five places too, not just the message that reports them.
    EXPECT_EQ(PlacesInPlay(FileBytes(player.InList("groep 7", "plaatsen.dat"))).size(), 5u);

    // A list that is there is replaced as any list is, its maps with it.
    home.Write("namen.txt", Text("Assen\n"));
    // Here --lijst follows the command and is joined to its value by =, where make above had it in
    // front as two arguments.
    const ToolRun imported = RunTool({"import", home.Path("namen.txt"), "--lijst=groep 7"});
    ASSERT_EQ(imported.status, 0) << imported.errors;
    // Only the run that creates the folder calls the list new; this one replaces it.
    EXPECT_EQ(imported.out.find("is nieuw"), std::string::npos);
    // Three files were there: the list and two maps. Replacing keeps the old list and the old
    // marked map, which makes 3 + 2 = 5. The map without places does not depend on the list, so it
    // gains no copy.
    EXPECT_EQ(NamesIn(player.List("groep 7")).size(), 5u) << "the list and the marked map kept once, the other map as it was";
    ASSERT_EQ(RunTool({"--lijst", "groep10", "make", "--aantal", "1"}).status, 0);
    const ToolRun listed = RunTool({"--lijst", "groep 7", "list"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_NE(listed.out.find("  1  ASSEN"), std::string::npos) << listed.out;

    // lijsten passes over what is no list's folder, and says what it finds in the others.
    std::filesystem::create_directories(player.List(".verborgen"));
    // An empty folder still counts as a list, unlike the one whose name begins with a dot.
    std::filesystem::create_directories(player.List("leeg"));
    std::filesystem::create_directories(player.List("kapot"));
    TempFolder other;
    other.Write("plaatsen.dat", {1, 2, 3});
    std::filesystem::copy_file(other.Path("plaatsen.dat"), player.InList("kapot", "plaatsen.dat"));
    // A loose file among the lists' folders is passed over. That leaves four to count: "groep 7",
    // groep10, kapot and leeg.
    std::filesystem::copy_file(other.Path("plaatsen.dat"), player.List("los.dat"));
    const ToolRun lists = RunTool({"lijsten"});
    // A damaged or missing list file is reported on its own line and does not make the command
    // fail.
    EXPECT_EQ(lists.status, 0);
    // The names are padded to the longest, "groep 7" with 7 characters, and two spaces follow:
    // "leeg" therefore gets five.
    EXPECT_EQ(lists.out, "4 lijsten in \"" + player.Lists() + "\":\n"
                         "  groep 7  1 plaats\n"
                         "  groep10  1 plaats\n"
                         "  kapot    beschadigd: 3 bytes, korter dan de 4804 van een plaatsenbestand\n"
                         "  leeg     geen plaatsenbestand\n");
}

TEST(NamedLists, ANameNoFolderMayHaveIsRefusedAndNothingIsMade)
{
    // The limit itself is allowed: 40 characters pass here, and 41 are refused in the cases below.
    EXPECT_EQ(ListNameProblem(std::string(kLongestListName, 'a')), "");
    EXPECT_EQ(ListNameProblem("Groep 7b (2026-2027)"), "");
    EXPECT_EQ(ListNameProblem("klas één"), "");
    // Bytes C2 85 are valid UTF-8 for U+0085, a control character, while FF can never occur in
    // UTF-8, so the two get different answers. A device name counts in any case and also before an
    // extension: "nul.txt" is refused for its "nul".
    const struct {
        std::string name;
        std::string problem;
    } cases[] = {
        {"", "de naam is leeg"},
        {"groep/7", "de naam heeft een /, en een naam mag geen / \\ : * ? \" < > | hebben"},
        {"..\\groep", "de naam heeft een \\, en een naam mag geen / \\ : * ? \" < > | hebben"},
        {"c:groep", "de naam heeft een :, en een naam mag geen / \\ : * ? \" < > | hebben"},
        {"..", "een naam begint en eindigt niet met een punt"},
        {".verborgen", "een naam begint en eindigt niet met een punt"},
        {"groep.", "een naam begint en eindigt niet met een punt"},
        {" groep", "een naam begint en eindigt niet met een spatie"},
        {"-x", "een naam begint niet met een streepje"},
        {"groep\t7", "de naam heeft een stuurteken"},
        {"groep\xC2\x85", "de naam heeft een stuurteken"},
        {"groep\xFF", "de naam is geen geldige UTF-8"},
        {std::string(kLongestListName + 1, 'a'), "de naam is langer dan 40 tekens"},
        {"Con", "\"Con\" is de naam van een apparaat in Windows"},
        {"nul.txt", "\"nul\" is de naam van een apparaat in Windows"},
        {"LPT9", "\"LPT9\" is de naam van een apparaat in Windows"},
    };
    // Each name is tried twice, on the function alone and through the whole tool, which must pass
    // on the same reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListNameProblem(c.name), c.problem);
        TempFolder home;
        const ScopedPlayerFolder player(home);
        const ToolRun run = RunTool({"--lijst", c.name, "make", "--aantal", "3"});
        EXPECT_EQ(run.status, 2);
        // rfind from position 0 checks only how the message begins. The name after it is not
        // compared, because one with a control character is shown in another form than it was
        // given.
        EXPECT_EQ(run.errors.rfind("vendrimo-plaatsen: \"", 0), 0u) << run.errors;
        EXPECT_NE(run.errors.find("\" kan geen naam van een lijst zijn: " + c.problem + "\n"), std::string::npos)
            << run.errors;
        // A refused name must leave the player's folder empty, without even the folder that holds
        // the lists.
        EXPECT_TRUE(home.Names().empty());
    }
    // A control character is shown, not sent to the terminal.
    EXPECT_EQ(RunTool({"--lijst", "a\x1b[2Jb", "list"}).errors,
              "vendrimo-plaatsen: \"a\\x1B[2Jb\" kan geen naam van een lijst zijn: de naam heeft een stuurteken\n");
}

TEST(NamedLists, OnlyImportAndMakeMakeAListThatIsNotThere)
{
    TempFolder home;
    const ScopedPlayerFolder player(home);
    home.Write("namen.txt", Text("Assen\n"));
    const std::vector<std::vector<std::string>> commands = {
        {"list"}, {"check"}, {"export"}, {"worksheet", home.Path("w.pdf")}, {"search", "Ede"},
        {"maps"}, {"terug"}, {"snelkoppeling"}};
    // Copied and not taken by reference, because the loop adds --lijst to the arguments.
    for (std::vector<std::string> arguments : commands) {
        SCOPED_TRACE(arguments[0]);
        arguments.insert(arguments.end(), {"--lijst", "groep9"});
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, "vendrimo-plaatsen: er is geen lijst \"groep9\" in \"" + player.Lists() +
                                  "\"; maak hem met \"vendrimo-plaatsen --lijst groep9 make\" of \"vendrimo-plaatsen "
                                  "--lijst groep9 import BESTAND\" (zie vendrimo-plaatsen lijsten)\n");
        // This also covers worksheet, whose w.pdf would have shown up here.
        EXPECT_EQ(home.Names(), std::vector<std::string>{"namen.txt"});
    }
    // Mistakes in the command line itself. No list "a" or "b" exists, yet the answers are about
    // the options, so these are checked before a list is looked for.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } mistakes[] = {
        {{"list", "--lijst", "a", "--bestand", "b"},
         "--bestand en --lijst gaan niet samen: een lijst met een naam ligt in de map van de speler"},
        {{"lijsten", "--lijst", "a"}, "--lijst hoort niet bij lijsten"},
        {{"list", "--lijst"}, "--lijst heeft de naam van een lijst nodig"},
        {{"snelkoppeling"}, "snelkoppeling heeft de naam van een lijst nodig, zoals \"vendrimo-plaatsen snelkoppeling "
                            "groep7\""},
        {{"snelkoppeling", "a", "--lijst", "b"}, "snelkoppeling en --lijst noemen twee lijsten"},
    };
    for (const auto& c : mistakes) {
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, "vendrimo-plaatsen: " + c.message + " (zie vendrimo-plaatsen --help)\n");
    }
    EXPECT_EQ(home.Names(), std::vector<std::string>{"namen.txt"});
}

// In the second case the folder has to exist before the list can be written in it, so the tool
// must take it away again when the write fails.
TEST(NamedLists, ANewListThatCannotBeWrittenLeavesNoFolderOfItsOwn)
{
    TempFolder home;
    const ScopedPlayerFolder player(home);
    const struct {
        Fault fault;
        std::string message;
    } cases[] = {
        {{Call::MakeFolder, 1, kPlantedAccessDenied}, "kan de map \"" + player.Path() + "\" niet maken: geen toegang"},
        {{Call::WriteAt, 1, kPlantedDiskFull}, "kan \"" + player.InList("groep7", "plaatsen.dat") +
                                                   "\" niet schrijven: de schijf is vol; het oude bestand is onveranderd"},
    };
    for (const auto& c : cases) {
        // Lives for one turn of the loop, so a planted fault is gone before the next case plants
        // its own.
        ScopedFault fault({.faults = {c.fault}});
        const ToolRun run = RunTool({"--lijst", "groep7", "make", "--aantal", "3"});
        EXPECT_EQ(run.status, 2);
        // Both texts are cut at their first semicolon, so only the cause is compared. The expected
        // text of the first case has none: find then gives npos, and substr takes it whole.
        EXPECT_EQ(run.errors.substr(0, run.errors.find(";")), "vendrimo-plaatsen: " + c.message.substr(0, c.message.find(";")));
        EXPECT_FALSE(std::filesystem::exists(player.List("groep7")));
    }
}

// The maps have fixed names, so two lists in one folder would write over each other's. The folder
// holds no maps yet: plaatsen.dat being there is enough to claim them.
TEST(NamedLists, MapsOfAnotherListKeepOffTheMapsOfPlaatsenDatBesideIt)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", BytesOf(TableOf({{"ASSEN", 880, 200}})));
    folder.Write("groep7.dat", BytesOf(TableOf({{"EMMEN", 950, 230}})));
    const ToolRun run = RunTool({"maps", "--bestand", folder.Path("groep7.dat")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "vendrimo-plaatsen: de kaarten in \"" + folder.Path() + "\" horen bij \"" +
                              folder.Path("plaatsen.dat") + "\", niet bij \"" + folder.Path("groep7.dat") +
                              "\"; geef elke lijst een eigen map, zoals met --lijst NAAM; er is niets geschreven\n");
    // Neither map was written, and both lists are still there.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"groep7.dat", "plaatsen.dat"}));
}
