// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing lost: the five lists replaced last are kept, dated; terug puts the latest back; and no
// list is replaced while a game holds it or while the mark that would tell cannot be taken.
#include "tools/place_tool/kept_copies.h"

#include "place_store/in_use_mark.h"
#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"
#include "tests/tools/list_fixture.h"
#include "tools/place_tool/file_access.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

using Bytes = std::vector<unsigned char>;

// Runs the tool on lists in temporary folders and checks what becomes of the list that was there:
// kept under a dated name, put back by terug, or left alone when the command is refused. Each list
// made here holds one place at the same marker, so its name is enough to tell whose bytes a file
// has. The imported CSV rows use that marker too, which lets an import's result be compared with
// ListOf. Commands within a test build on the files the one before left behind, so their order
// matters. The last two tests hold the list's mark or make locking fail, and compare the whole
// folder before and after.
Bytes ListOf(const std::string& name) { return BytesOf(TableOf({{name, 880, 200}})); }

std::vector<unsigned char> Text(const std::string& text) { return {text.begin(), text.end()}; }

// A time's stamp as a kept copy's name has it, in local time.
std::string StampOf(std::time_t time)
{
    // A stamp takes 19 characters and its closing zero, 20 in all.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d-%H.%M.%S", std::localtime(&time));
    return text;
}

// What a folder holds: each file's name and bytes.
std::vector<std::pair<std::string, Bytes>> Contents(const TempFolder& folder)
{
    // Pairs of name and bytes, so comparing two snapshots catches a changed byte as well as a file
    // added or removed.
    std::vector<std::pair<std::string, Bytes>> contents;
    for (const std::string& name : folder.Names())
        contents.emplace_back(name, folder.Read(name));
    return contents;
}

} // namespace

TEST(KeptLists, TheLastFiveListsReplacedAreKeptAndTheOldestGo)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", ListOf("ASSEN"));
    const std::string list = folder.Path("plaatsen.dat");
    // With ASSEN there first, six imports replace ASSEN up to WEERT, and ZWOLLE is the list in
    // place at the end.
    const std::vector<std::string> names = {"EMMEN", "HOORN", "SNEEK", "VENLO", "WEERT", "ZWOLLE"};
    for (const std::string& name : names) {
        folder.Write("lijst.csv", Text("naam,links,boven\n" + name + ",880,200\n"));
        ASSERT_EQ(RunTool({"import", folder.Path("lijst.csv"), "--bestand", list}).status, 0);
    }
    // Six lists were replaced, ASSEN first: the five after it are kept.
    std::set<Bytes> kept;
    // Collected by content, because the names depend on the clock. Two copies of one list would
    // fall together in the set, so five entries mean five different lists.
    for (const std::string& name : KeptCopiesIn(folder, "plaatsen.dat"))
        kept.insert(folder.Read(name));
    EXPECT_EQ(kept, (std::set<Bytes>{ListOf("EMMEN"), ListOf("HOORN"), ListOf("SNEEK"), ListOf("VENLO"), ListOf("WEERT")}));
    // The 2 are plaatsen.dat and lijst.csv. Anything else left in the folder, such as a
    // half-written file, makes the count too high.
    EXPECT_EQ(folder.Names().size(), 2u + kKeptCopies) << testing::PrintToString(folder.Names());
}

TEST(KeptLists, CopiesAreNamedInTheOrderTheyWereKeptWhateverTheClockDoes)
{
    // A fixed time, so the expected names do not depend on when the test runs.
    const std::time_t now = 1'780'000'000;
    const std::string list = "map/plaatsen.dat";
    const std::string stamp = StampOf(now);
    // A free stamp is used as it is, and a taken one gets "-2". The suffix is counted as a number,
    // so "-9" is followed by "-10". With the clock an hour back, a fresh stamp would sort before
    // the copy already kept, so the latest stamp is used again with "-2".
    const struct {
        std::vector<std::string> kept;
        std::time_t time;
        std::string next;
    } cases[] = {
        {{}, now, list + ".vorige-" + stamp},
        {{list + ".vorige-" + stamp}, now, list + ".vorige-" + stamp + "-2"},
        {{list + ".vorige-" + stamp + "-9"}, now, list + ".vorige-" + stamp + "-10"},
        {{list + ".vorige-" + stamp}, now + 1, list + ".vorige-" + StampOf(now + 1)},
        {{list + ".vorige-" + stamp}, now - 3600, list + ".vorige-" + stamp + "-2"}, // the clock was put back
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextKeptName(list, c.kept, c.time), c.next);

    // Read back from a folder: in that order, and nothing else taken for a copy.
    TempFolder folder;
    // Cut off before the last digit of the seconds: base + "2" is 14.15.02 and base + "3" is
    // 14.15.03.
    const std::string base = "plaatsen.dat.vorige-2026-05-04-14.15.0";
    // Written out of order, with near misses among them: a suffix of 1, a leading zero, a letter,
    // no stamp at all, another file's copy and an extra extension.
    for (const std::string& name : std::vector<std::string>{base + "2-10", base + "2", base + "2-9", base + "3", "plaatsen.dat.vorige",
                                   base + "2-1", base + "2-02", base + "2-x", "plaatsen.dat.vorige-gisteren",
                                   "kaartnedplaatsen.bmp.vorige-2026-05-04-14.15.01", base + "2.bak"})
        folder.Write(name, {});
    const KeptCopies copies = KeptCopiesOf(folder.Path("plaatsen.dat"));
    EXPECT_EQ(copies.failure, "");
    // Oldest first. Sorted as plain text, "-10" would come before "-9", so this order shows that
    // the suffix is compared as a number.
    EXPECT_EQ(copies.paths, (std::vector<std::string>{folder.Path(base + "2"), folder.Path(base + "2-9"),
                                                      folder.Path(base + "2-10"), folder.Path(base + "3")}));
}

TEST(KeptLists, TerugPutsTheLatestListBackAndKeepsTheOneItReplaces)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", ListOf("ASSEN"));
    folder.Write("lijst.csv", Text("naam,links,boven\nEMMEN,880,200\n"));
    const std::string list = folder.Path("plaatsen.dat");
    ASSERT_EQ(RunTool({"import", folder.Path("lijst.csv"), "--bestand", list}).status, 0);
    // Looked up before terug runs, since that takes the copy away and its name is needed for the
    // expected message.
    const std::string before = OnlyKeptCopy(folder, "plaatsen.dat");

    const ToolRun back = RunTool({"terug", "--bestand", list});
    ASSERT_EQ(back.status, 0) << back.errors;
    EXPECT_EQ(folder.Read("plaatsen.dat"), ListOf("ASSEN"));
    // Fails as well when the copy put back is still there beside the new one.
    const std::string kept = OnlyKeptCopy(folder, "plaatsen.dat");
    EXPECT_EQ(folder.Read(kept), ListOf("EMMEN")) << "the copy put back is gone, the list it replaced kept";
    EXPECT_EQ(back.out, "\"" + list + "\" geschreven: 1 plaats in spel, teruggezet uit \"" + folder.Path(before) +
                            "\"\nde lijst die er stond, is bewaard als \"" + folder.Path(kept) + "\"\n");
    // Once more undoes it.
    ASSERT_EQ(RunTool({"terug", "--bestand", list}).status, 0);
    // The second run takes EMMEN from the copy the first one made and keeps ASSEN in its turn.
    EXPECT_EQ(folder.Read("plaatsen.dat"), ListOf("EMMEN"));
    EXPECT_EQ(folder.Read(OnlyKeptCopy(folder, "plaatsen.dat")), ListOf("ASSEN"));
    // The list, lijst.csv and one copy: going back and forth does not pile up copies.
    EXPECT_EQ(folder.Names().size(), 3u);
}

TEST(KeptLists, TerugKnowsTheOneCopyThatEarlierVersionsKept)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", ListOf("EMMEN"));
    folder.Write("plaatsen.dat.vorige", ListOf("ASSEN"));
    // Without --bestand the tool works on plaatsen.dat in the current folder, which is why the
    // message below has the bare file name.
    ScopedCurrentFolder here(folder.Path());
    const ToolRun back = RunTool({"terug"});
    ASSERT_EQ(back.status, 0) << back.errors;
    EXPECT_NE(back.out.find("teruggezet uit \"plaatsen.dat.vorige\""), std::string::npos) << back.out;
    EXPECT_EQ(folder.Read("plaatsen.dat"), ListOf("ASSEN"));
    // The undated copy is used up, and the list it replaced gets a dated name.
    EXPECT_FALSE(folder.Exists("plaatsen.dat.vorige"));
    EXPECT_EQ(folder.Read(OnlyKeptCopy(folder, "plaatsen.dat")), ListOf("EMMEN"));
    // A dated copy comes before an old one, which then stays.
    folder.Write("plaatsen.dat.vorige", ListOf("HOORN"));
    ASSERT_EQ(RunTool({"terug"}).status, 0);
    // At this point the dated copy holds EMMEN and the undated one HOORN; the dated one is taken.
    EXPECT_EQ(folder.Read("plaatsen.dat"), ListOf("EMMEN"));
    EXPECT_EQ(folder.Read("plaatsen.dat.vorige"), ListOf("HOORN"));
}

TEST(KeptLists, TerugWithNothingToPutBackChangesNothing)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", ListOf("EMMEN"));
    const std::string list = folder.Path("plaatsen.dat");
    ToolRun run = RunTool({"terug", "--bestand", list});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "vendrimo-plaatsen: er is geen eerdere lijst van \"" + list +
                              "\" bewaard; er is niets veranderd\n");
    // A copy of 3 bytes cannot be a list. It is refused before the good list is touched, and stays
    // where it is.
    folder.Write("plaatsen.dat.vorige-2026-05-04-14.15.02", {1, 2, 3});
    run = RunTool({"terug", "--bestand", list});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "vendrimo-plaatsen: \"" + folder.Path("plaatsen.dat.vorige-2026-05-04-14.15.02") +
                              "\" is 3 bytes lang, korter dan de 4804 van een plaatsenbestand; er is niets veranderd\n");
    EXPECT_EQ(folder.Read("plaatsen.dat"), ListOf("EMMEN"));
    EXPECT_EQ(folder.Names().size(), 2u);
}

TEST(KeptLists, NoCommandReplacesAListThatARunningGameHolds)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", ListOf("EMMEN"));
    folder.Write("plaatsen.dat.vorige-2026-05-04-14.15.02", ListOf("ASSEN"));
    folder.Write("lijst.txt", Text("Zwolle\n"));
    const std::string list = folder.Path("plaatsen.dat");
    // Taken before the marks are, so the comparisons below would also notice a file that a mark
    // left in the folder.
    const auto before = Contents(folder);
    // Two games on the list, as when it is started twice: each holds it.
    InUseMark game;
    InUseMark again;
    // Shared marks do not shut each other out, so both games can hold the list at once.
    ASSERT_EQ(game.Take(list, FileLock::Shared), MarkOutcome::Taken);
    ASSERT_EQ(again.Take(list, FileLock::Shared), MarkOutcome::Taken);
    const std::vector<std::vector<std::string>> commands = {
        {"import", folder.Path("lijst.txt")}, {"make", "--provincie", "Zeeland"}, {"maps"}, {"terug"}};
    // The second round runs after one game has let go: its release must not free the list while
    // the other still holds it.
    for (const bool oneLeft : {false, true}) {
        if (oneLeft)
            again.Release();
        // Copied for each round, because the --bestand option is added to it.
        for (std::vector<std::string> arguments : commands) {
            SCOPED_TRACE(arguments[0] + (oneLeft ? " with one game" : " with two games"));
            arguments.insert(arguments.end(), {"--bestand", list});
            const ToolRun run = RunTool(arguments);
            EXPECT_EQ(run.status, 2);
            // Compared from the refusal onwards, so lines printed before it are allowed. When the
            // refusal is missing, find gives npos and substr throws, which fails the test too.
            EXPECT_EQ(run.errors.substr(run.errors.find("vendrimo-plaatsen: \"" + list + "\"")),
                      "vendrimo-plaatsen: \"" + list +
                          "\" is open in Vendrimo: sluit het spel eerst, want bij \"KLAAR\" in zijn editor schrijft "
                          "het zijn eigen lijst over een nieuwe heen; er is niets geschreven\n");
            EXPECT_EQ(Contents(folder), before);
        }
    }
    game.Release();
    // The same make command was refused above, so it was the mark and not its arguments that
    // stopped it.
    EXPECT_EQ(RunTool({"make", "--provincie", "Zeeland", "--bestand", list}).status, 0);
}

TEST(KeptLists, AMarkThatCannotBeTakenWritesNothing)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", ListOf("EMMEN"));
    const std::string list = folder.Path("plaatsen.dat");
    const auto before = Contents(folder);
    // A file system without locks gets advice to move the list; another error is passed on in the
    // system's own words.
    const struct {
        int error;
        std::string message;
    } cases[] = {
        {kPlantedNoLocks, "kan niet zien of Vendrimo \"" + list +
                              "\" open heeft: het bestandssysteem kent geen vergrendeling (zoals een netwerkmap); "
                              "zet de lijst in een map op deze computer; er is niets geschreven\n"},
        {kPlantedIoError, "kan \"" + list + "\" niet vergrendelen: " + ErrorText(kPlantedIoError) +
                              "; er is niets geschreven\n"},
    };
    for (const auto& c : cases) {
        // Lives for one round, so each case meets only its own error.
        ScopedFault fault({.faults = {{Call::Lock, 1, c.error}}});
        const ToolRun run = RunTool({"make", "--provincie", "Zeeland", "--bestand", list});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, "vendrimo-plaatsen: " + c.message);
        EXPECT_EQ(run.out, "");
        // The old list has not been copied either: the mark comes before any writing.
        EXPECT_EQ(Contents(folder), before);
    }
}
