// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The in-use mark: games share it, the tool's is exclusive, the game's place file takes it at
// open-or-create and holds it for its life, and the marked file reads and writes as ever.
#include "place_store/in_use_mark.h"

#include "place_store/place_file.h"
#include "tests/place_store/place_file_failure.h"
#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <memory>

// Sets several marks against one temporary file and checks which combinations of shared and
// exclusive locks are granted, and which outcome a refused or failed one reports. Separate
// InUseMark objects compete even within one process, so each can play a separate program. A mark
// lasts from a successful Take until Release or the object's destruction, so the order of takes
// and resets matters. The later tests put PlaceFile beside a bare mark to show when it holds its
// own, and use planted faults for failures.
TEST(InUseMark, GamesShareTheMarkAndTheToolGetsItOnlyWhenNoneHoldsIt)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", std::vector<unsigned char>(4804, 0));
    const std::string path = folder.Path("plaatsen.dat");
    auto first = std::make_unique<InUseMark>();
    auto second = std::make_unique<InUseMark>();
    EXPECT_EQ(first->Take(path, FileLock::Shared), MarkOutcome::Taken);
    EXPECT_EQ(second->Take(path, FileLock::Shared), MarkOutcome::Taken) << "a list played twice";
    InUseMark tool;
    EXPECT_EQ(tool.Take(path, FileLock::Exclusive), MarkOutcome::Held);
    // A refused Take leaves the object empty, so the same tool object can simply try again: Held
    // against two games, Held against one, Taken against none.
    EXPECT_FALSE(tool.Held());
    first.reset();
    EXPECT_EQ(tool.Take(path, FileLock::Exclusive), MarkOutcome::Held) << "the second game still plays";
    second.reset();
    EXPECT_EQ(tool.Take(path, FileLock::Exclusive), MarkOutcome::Taken);
    InUseMark game;
    EXPECT_EQ(game.Take(path, FileLock::Shared), MarkOutcome::Held) << "a game started while the tool writes";
    // Release gives the lock up while the object lives on; the two games above gave theirs up by
    // being destroyed.
    tool.Release();
    EXPECT_EQ(game.Take(path, FileLock::Shared), MarkOutcome::Taken);
    // A missing file and a missing folder give the same outcome.
    EXPECT_EQ(InUseMark().Take(folder.Path("geen.dat"), FileLock::Exclusive), MarkOutcome::NoFile);
    EXPECT_EQ(InUseMark().Take(folder.Path("geen/plaatsen.dat"), FileLock::Exclusive), MarkOutcome::NoFile);
}

TEST(InUseMark, AFailedOpenOrLockSaysWhichAndHoldsNothing)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", {});
    const struct {
        Fault fault;
        MarkOutcome outcome;
    } cases[] = {
        {{Call::Open, 1, kPlantedAccessDenied}, MarkOutcome::NotOpened},
        {{Call::Lock, 1, kPlantedLockHeld}, MarkOutcome::Held},
        {{Call::Lock, 1, kPlantedNoLocks}, MarkOutcome::NoLocks},
        {{Call::Lock, 1, kPlantedIoError}, MarkOutcome::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault.error);
        InUseMark mark;
        ScopedFault fault({.faults = {c.fault}});
        EXPECT_EQ(mark.Take(folder.Path("plaatsen.dat"), FileLock::Exclusive), c.outcome);
        EXPECT_EQ(mark.Error(), c.fault.error);
        EXPECT_FALSE(mark.Held());
        // Counted while the mark is still alive, so the one close comes from the failed Take
        // itself and not from the destructor. A failed open has nothing to close, hence 0.
        EXPECT_EQ(fault.Calls(Call::Close), c.fault.call == Call::Lock ? 1 : 0) << "what was opened is closed";
    }
}

TEST(InUseMark, TheGamesPlaceFileHoldsItsMarkFromOpenOrCreateToItsEnd)
{
    TempFolder folder;
    const std::string path = folder.Path("plaatsen.dat");
    PlaceTable table = TableWith("ASSEN", 1);
    // The order matters: the first pass creates the file, and the second then finds it there.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an existing file" : "a file created");
        auto file = std::make_unique<PlaceFile>(path);
        file->OpenOrCreate(table);
        EXPECT_TRUE(file->MarkedInUse());
        EXPECT_EQ(InUseMark().Take(path, FileLock::Exclusive), MarkOutcome::Held);
        // Either state is accepted after OpenOrCreate, and Close on a file that is not open raises
        // error 103.
        if (file->IsOpen())
            file->Close(); // "STOPPEN" closes the file; the mark lasts until the program ends
        EXPECT_EQ(InUseMark().Take(path, FileLock::Exclusive), MarkOutcome::Held);
        file.reset();
        // This mark is a temporary that ends with the statement, so the next pass can take its
        // shared mark again.
        EXPECT_EQ(InUseMark().Take(path, FileLock::Exclusive), MarkOutcome::Taken);
    }
}

TEST(InUseMark, AMarkedFileLoadsAndSavesAsEver)
{
    // The tool's exclusive mark, held elsewhere, meets none of the game's reads and writes, and the
    // game's mark that it then cannot take changes nothing.
    TempFolder folder;
    const std::string path = folder.Path("plaatsen.dat");
    folder.Write("plaatsen.dat", Bytes(TableWith("ASSEN", 1)));
    InUseMark tool;
    ASSERT_EQ(tool.Take(path, FileLock::Exclusive), MarkOutcome::Taken);
    // Starts without a name, so the ASSEN seen below can only have come from Load.
    PlaceTable table = TableWith("", 0);
    PlaceFile file(path);
    EXPECT_EQ(ErrorOf([&] { file.OpenOrCreate(table); }), "none");
    EXPECT_FALSE(file.MarkedInUse());
    EXPECT_EQ(ErrorOf([&] { file.Load(table); }), "none");
    EXPECT_EQ(PlaceNameText(table, 1), "ASSEN");
    // Changed between Load and Save, so the comparison with the file fails if Save wrote nothing.
    StoreName(PlaceNameOf(table, 1), "EMMEN");
    EXPECT_EQ(ErrorOf([&] { file.Save(table); }), "none");
    EXPECT_EQ(folder.Read("plaatsen.dat"), Bytes(table));
    EXPECT_EQ(ErrorOf([&] { file.Close(); }), "none");
}
