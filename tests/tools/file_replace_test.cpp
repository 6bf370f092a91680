// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's whole-file replacement, swept: each system call it makes fails in turn, and the old
// file is then whole, no new file is left beside it, and the message says which file and why.
#include "tools/place_tool/file_access.h"

#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Makes chosen system calls fail while ReplaceFile runs, then checks the old contents, the folder
// listing and the exact Dutch message. The sweep crosses a table of calls with three errors, using
// a fresh folder each time so no case inherits another's files. Separate tests cover a folder
// flush that fails, a folder given as the target, and the wording of single errors.
std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

struct Step {
    const char* name;
    Call call;
    // Counted from 1 among calls of the same kind, so WriteAt with 3 is the third write and not
    // the third call overall.
    int nth;
};

// The calls of a replacement of an existing file written in three pieces, in order.
const Step kSteps[] = {
    {"StatOfTheOldFile", Call::StatPath, 1}, {"CreateTheNewFile", Call::Open, 1}, {"FirstWrite", Call::WriteAt, 1},
    {"LastWrite", Call::WriteAt, 3},         {"KeepTheMode", Call::SetMode, 1},   {"Flush", Call::SyncData, 1},
    {"Close", Call::Close, 1},               {"Rename", Call::Rename, 1},
};

} // namespace

TEST(FileReplace, EachFailedStepLeavesTheOldFileWholeAndNoNewFileBehind)
{
    const std::string old = "de oude lijst";
    const std::string next = "de nieuwe lijst, langer dan de oude";
    for (const Step& step : kSteps) {
        for (const int error : {kPlantedDiskFull, kPlantedAccessDenied, kPlantedIoError}) {
            SCOPED_TRACE(std::string(step.name) + " " + std::to_string(error));
            TempFolder folder;
            folder.Write("plaatsen.dat", Bytes(old));
            std::string failure;
            {
                // The new text is 35 bytes, so a chunk of 12 splits it into writes of 12, 12 and
                // 11; a text of another length could move the last write away from the third. The
                // fault ends with this block, before the folder is read back.
                ScopedFault fault({.faults = {{step.call, step.nth, error}}, .chunk = 12});
                failure = ReplaceFile(folder.Path("plaatsen.dat"), next);
                // When the stat or the open fails there is no new file to remove; after any later
                // failure it is removed exactly once.
                EXPECT_EQ(fault.Calls(Call::Remove), step.call == Call::StatPath || step.call == Call::Open ? 0 : 1);
            }
            EXPECT_EQ(folder.Read("plaatsen.dat"), Bytes(old));
            EXPECT_EQ(folder.Names(), std::vector<std::string>{"plaatsen.dat"});
            // Failing to create the new file has its own message, which names the target but does
            // not add that the old file is unchanged.
            if (step.call == Call::Open) {
                EXPECT_EQ(failure, "kan geen nieuw bestand naast \"" + folder.Path("plaatsen.dat") + "\" maken: " + ErrorText(error));
            } else {
                EXPECT_EQ(failure, "kan \"" + folder.Path("plaatsen.dat") + "\" niet schrijven: " + ErrorText(error) +
                                       "; het oude bestand is onveranderd");
            }
        }
    }
}

TEST(FileReplace, AFolderThatCannotBeFlushedLosesNothingWritten)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", Bytes("oud"));
    ScopedFault fault({.faults = {{Call::SyncFolder, 1, kPlantedIoError}}});
    // By the time the folder is flushed the new contents are in place, so the result is still
    // success; the flush is tried once and not repeated.
    EXPECT_EQ(ReplaceFile(folder.Path("plaatsen.dat"), "nieuw"), "");
    EXPECT_EQ(folder.Read("plaatsen.dat"), Bytes("nieuw"));
    EXPECT_EQ(fault.Calls(Call::SyncFolder), 1);
}

TEST(FileReplace, AFolderIsNoFileToReplace)
{
    TempFolder folder;
    // Path() without a name is the directory itself, refused for its kind, so the message carries
    // no system error text.
    EXPECT_EQ(ReplaceFile(folder.Path(), "x"), "kan \"" + folder.Path() + "\" niet schrijven: het is geen gewoon bestand");
}

TEST(FileReplace, DutchWordsForTheKindsOfFailure)
{
    EXPECT_EQ(ErrorText(kPlantedNotFound), "bestaat niet");
    EXPECT_EQ(ErrorText(kPlantedAccessDenied), "geen toegang");
    EXPECT_EQ(ErrorText(kPlantedDiskFull), "de schijf is vol");
}
