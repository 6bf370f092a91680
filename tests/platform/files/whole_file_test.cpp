// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file read: pieces and interruptions still give every byte, each failure says which
// step failed and with what, and the size cap holds before and during the read.
#include "platform/files/whole_file.h"

#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// ReadEntireFile gets files of known size, and the status, error and bytes it returns are checked
// along with the system calls a ScopedFault counted. The counts show what the result cannot: that
// an opened file is closed even after a failure, and that a file over the cap is refused without a
// read. Each fault lives for one round of a loop or to the end of its test, so counts do not run
// on from one case to the next.
std::vector<unsigned char> Pattern(std::size_t size)
{
    std::vector<unsigned char> bytes(size);
    std::iota(bytes.begin(), bytes.end(), static_cast<unsigned char>(3));
    return bytes;
}

// The iterator pair sets the length, so zero bytes inside the data do not cut the string short.
std::string Text(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

} // namespace

TEST(WholeFile, PiecesAndInterruptionsStillGiveEveryByteAndCloseTheFile)
{
    TempFolder folder;
    const auto bytes = Pattern(200'000);
    folder.Write("f.bin", bytes);
    ScopedFault fault({.faults = {}, .chunk = 7000, .interrupt = kCallsCanBeInterrupted});
    const WholeFile file = ReadEntireFile(folder.Path("f.bin"));
    EXPECT_EQ(file.status, WholeFileStatus::Read);
    EXPECT_EQ(file.bytes, Text(bytes));
    // 200,000 bytes make 28 pieces of 7000 and one of 4000, and a 30th read finds the end. The
    // expected count is the same with or without interruptions.
    EXPECT_EQ(fault.Calls(Call::Read), 200'000 / 7000 + 1 + 1) << "every piece, then the end";
    EXPECT_EQ(fault.Calls(Call::Open), 1);
    EXPECT_EQ(fault.Calls(Call::Close), 1);
}

TEST(WholeFile, EachFailureNamesItsStepAndErrorAndGivesNoBytes)
{
    TempFolder folder;
    folder.Write("f.bin", Pattern(150'000));
    const struct {
        const char* name;
        Fault fault;
        WholeFileStatus status;
        int error;
    } cases[] = {
        {"open", {Call::Open, 1, kPlantedAccessDenied}, WholeFileStatus::NotOpened, kPlantedAccessDenied},
        {"status", {Call::Stat, 1, kPlantedIoError}, WholeFileStatus::NotOpened, kPlantedIoError},
        {"second read", {Call::Read, 2, kPlantedIoError}, WholeFileStatus::NotRead, kPlantedIoError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedFault fault({.faults = {c.fault}});
        const WholeFile file = ReadEntireFile(folder.Path("f.bin"));
        EXPECT_EQ(file.status, c.status);
        EXPECT_EQ(file.error, c.error);
        // In the "second read" case the first read has already succeeded, so its bytes must be
        // dropped.
        EXPECT_TRUE(file.bytes.empty());
        // Stat fails after the open has succeeded, so that case reports NotOpened and still needs
        // one close; only a failed open leaves nothing to close.
        EXPECT_EQ(fault.Calls(Call::Close), c.fault.call == Call::Open ? 0 : 1) << "what was opened is closed";
    }
    const WholeFile folderRead = ReadEntireFile(folder.Path());
    EXPECT_EQ(folderRead.status, WholeFileStatus::Folder);
    const WholeFile missing = ReadEntireFile(folder.Path("nothing.bin"));
    EXPECT_EQ(missing.status, WholeFileStatus::NotOpened);
    EXPECT_EQ(missing.error, kPlantedNotFound);
    // A failing close after the last byte loses nothing.
    ScopedFault fault({.faults = {{Call::Close, 1, kPlantedIoError}}});
    EXPECT_EQ(ReadEntireFile(folder.Path("f.bin")).bytes.size(), 150'000u);
}

TEST(WholeFile, AFileAtTheCapIsReadAndOneByteMoreIsRefusedUnread)
{
    TempFolder folder;
    // The cap itself is still allowed, so the two sizes pin the comparison down to the byte.
    for (const std::uintmax_t size : {std::uintmax_t(kLargestWholeFile), std::uintmax_t(kLargestWholeFile) + 1}) {
        SCOPED_TRACE(size);
        folder.Write("big.bin", {});
        std::filesystem::resize_file(folder.Path("big.bin"), size); // sparse where the system can: no disk space taken
        // An empty plan makes no call fail; it is here for its count of reads.
        ScopedFault fault({});
        const WholeFile file = ReadEntireFile(folder.Path("big.bin"));
        const bool fits = size == kLargestWholeFile;
        EXPECT_EQ(file.status, fits ? WholeFileStatus::Read : WholeFileStatus::TooLarge);
        EXPECT_EQ(file.bytes.size(), fits ? kLargestWholeFile : 0u);
        if (!fits) {
            EXPECT_EQ(fault.Calls(Call::Read), 0);
        }
    }
}
