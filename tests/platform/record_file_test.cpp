// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The record layer: transfers cut short or interrupted still complete, and system errors map
// onto the right rows of the error table.
#include "platform/record_file.h"

#include "tests/support/fault_calls.h"
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

// Checks a RecordFile, bound to a file in a TempFolder, against failures that a ScopedFault plants
// in chosen system calls. Setup mostly runs first on real calls and the fault follows just before
// the operation under test, since its counts start at zero when it is created. A failure then
// shows either as a thrown InOutError or as a status that TakeStatus hands over. Two tables drive
// the parameterised tests: one pairs system errors with code and text, the other runs its
// operations in both failure modes.
constexpr std::size_t kSize = 4804;

// Byte i is (7 + i) modulo 256, so byte 249 wraps round to 0. The cycle of 256 does not divide
// 1000, so a chunk of 1000 bytes stored one chunk too early or too late would not match.
std::vector<unsigned char> Pattern()
{
    std::vector<unsigned char> bytes(kSize);
    std::iota(bytes.begin(), bytes.end(), static_cast<unsigned char>(7));
    return bytes;
}

} // namespace

TEST(RecordFile, PartialAndInterruptedTransfersGoOnUntilTheRecordIsComplete)
{
    TempFolder folder;
    RecordFile file(kSize);
    file.Bind(folder.Path("r.dat"));
    const auto written = Pattern();
    ScopedFault fault({.faults = {}, .chunk = 1000, .interrupt = true});
    file.Create(IfExists::Truncate);
    file.Write(written.data());
    std::vector<unsigned char> read(kSize);
    file.Read(read.data());
    file.Close();
    EXPECT_EQ(read, written);
    // A write and a read that misplace bytes in the same way would still agree with each other, so
    // the file itself is compared too.
    EXPECT_EQ(folder.Read("r.dat"), written);
    // 4804 bytes at no more than 1000 a call take four full chunks and one of 804. Interrupted
    // attempts are not in this count.
    EXPECT_GE(fault.Calls(Call::WriteAt), 5);
}

// One row: the first `call` fails with `error`, and the InOutError must carry `code` and `text`.
// An `error` of 0 makes a transfer report 0 bytes instead of an error.
struct TransferCase {
    const char* name;
    Call call;
    int error;
    int code;
    const char* text;
};

class RecordFileTransferFailure : public testing::TestWithParam<TransferCase> {};

TEST_P(RecordFileTransferFailure, RaisesTheCodeAndTextOfItsRow)
{
    const TransferCase& c = GetParam();
    TempFolder folder;
    folder.Write("r.dat", Pattern());
    RecordFile file(kSize);
    file.Bind(folder.Path("r.dat"));
    file.OpenExisting();
    std::vector<unsigned char> record(kSize);
    // The file is open by now, and only the first call of this kind fails; a later one would reach
    // the system.
    ScopedFault fault({.faults = {{c.call, 1, c.error}}});
    try {
        if (c.call == Call::ReadAt)
            file.Read(record.data());
        else if (c.call == Call::WriteAt)
            file.Write(Pattern().data());
        else
            file.Flush();
        FAIL() << "no error raised";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.Code(), c.code);
        EXPECT_EQ(error.Text(), c.text);
    }
}

// ENOSPC, EDQUOT and a write of 0 bytes share code 101, while a read of 0 bytes gives 100. EIO and
// EFBIG keep their own number as the code, and the text repeats it: EFBIG is 27 on Linux, hence
// "I/O error 27".
INSTANTIATE_TEST_SUITE_P(Rows, RecordFileTransferFailure,
    testing::Values(TransferCase{"ShortRead", Call::ReadAt, 0, 100, "Read beyond end of file"},
                    TransferCase{"ReadIoError", Call::ReadAt, EIO, EIO, "I/O error 5"},
                    TransferCase{"WriteOfNothing", Call::WriteAt, 0, 101, "Disk full"},
                    TransferCase{"NoSpace", Call::WriteAt, ENOSPC, 101, "Disk full"},
                    TransferCase{"QuotaExceeded", Call::WriteAt, EDQUOT, 101, "Disk full"},
                    TransferCase{"WriteIoError", Call::WriteAt, EIO, EIO, "I/O error 5"},
                    TransferCase{"UnusualError", Call::WriteAt, EFBIG, EFBIG, "I/O error 27"},
                    TransferCase{"FlushIoError", Call::SyncData, EIO, EIO, "I/O error 5"},
                    TransferCase{"FlushNoSpace", Call::SyncData, ENOSPC, 101, "Disk full"}),
    [](const testing::TestParamInfo<TransferCase>& info) { return info.param.name; });

TEST(RecordFile, OpenErrorsMapOntoTheirRows)
{
    struct Case {
        int error;
        const char* text;
    } cases[] = {
        {ENOENT, "File not found"},      {ENOTDIR, "Invalid filename"},   {ENAMETOOLONG, "Invalid filename"},
        {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"}, {EACCES, "File access denied"},
        {EPERM, "File access denied"},   {EISDIR, "File access denied"},  {EROFS, "File access denied"},
        {ESRCH, "I/O error 3"},          {EOVERFLOW, "I/O error 75"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenFailure("plaatsen.dat", c.error).Text(), c.text) << c.error;
    // ENOENT alone does not settle the text: with the folder itself missing the name is invalid,
    // and with the folder there the file is not found.
    EXPECT_EQ(OpenFailure("/no/such/folder/plaatsen.dat", ENOENT).Text(), "Invalid filename");
    EXPECT_EQ(OpenFailure("/vendrimo-no-such-file.dat", ENOENT).Text(), "File not found") << "a file in the root folder";
    TempFolder folder;
    folder.Write("plain", {});
    // The folder part exists here but is a plain file, so a check for mere existence would give
    // the wrong text.
    EXPECT_EQ(OpenFailure(folder.Path("plain") + "/plaatsen.dat", ENOENT).Text(), "Invalid filename")
        << "a file where the folder should be";
}

TEST(RecordFile, AnInterruptedOpenIsRepeatedAndAnInterruptedCloseStillCloses)
{
    TempFolder folder;
    folder.Write("r.dat", Pattern());
    RecordFile file(kSize);
    file.Bind(folder.Path("r.dat"));
    ScopedFault fault({.faults = {{Call::Open, 1, EINTR}, {Call::Close, 1, EINTR}}});
    file.OpenExisting();
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(fault.Calls(Call::Open), 2);
    file.Close(); // Linux has closed the descriptor when close reports EINTR: no failure, no retry
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(fault.Calls(Call::Close), 1);
    EXPECT_FALSE(file.TakeStatus());
}

// Each operation's failure, raised or only recorded as the status.
struct ModeCase {
    const char* name;
    int code;
    // A plain function pointer, so the lambdas below can capture nothing and get the file, folder
    // and mode as arguments.
    void (*run)(RecordFile& file, const TempFolder& folder, OnFailure onFailure);
};

class RecordFileFailureModes : public testing::TestWithParam<ModeCase> {};

TEST_P(RecordFileFailureModes, RaiseThrowsTheCodeAndRecordKeepsItAsTheStatus)
{
    // Each mode gets its own folder and file, so a status or a changed byte from the first round
    // cannot reach the second.
    for (const OnFailure onFailure : {OnFailure::Raise, OnFailure::Record}) {
        TempFolder folder;
        folder.Write("r.dat", Pattern());
        folder.Write("short.dat", std::vector<unsigned char>(10, 1));
        RecordFile file(kSize);
        // Bound but not opened: the closed-file cases rely on this, and a case that needs an open
        // file opens it itself.
        file.Bind(folder.Path("r.dat"));
        int raised = 0;
        try {
            GetParam().run(file, folder, onFailure);
        } catch (const InOutError& error) {
            raised = error.Code();
        }
        const auto status = file.TakeStatus();
        if (onFailure == OnFailure::Raise) {
            EXPECT_EQ(raised, GetParam().code);
            EXPECT_FALSE(status);
        } else {
            EXPECT_EQ(raised, 0);
            ASSERT_TRUE(status);
            EXPECT_EQ(status->Code(), GetParam().code);
        }
        EXPECT_EQ(folder.Read("r.dat"), Pattern()) << "a failure changes no byte of the file";
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, RecordFileFailureModes,
    testing::Values(
        ModeCase{"ReadWhenClosed", 103,
                 [](RecordFile& file, const TempFolder&, OnFailure onFailure) {
                     // Filled with 9, not 0, so a Read that cleared the buffer before failing
                     // would show.
                     std::vector<unsigned char> record(kSize, 9);
                     file.Read(record.data(), onFailure);
                     EXPECT_EQ(record, std::vector<unsigned char>(kSize, 9));
                 }},
        ModeCase{"WriteWhenClosed", 103,
                 [](RecordFile& file, const TempFolder&, OnFailure onFailure) { file.Write(Pattern().data(), onFailure); }},
        ModeCase{"CloseWhenClosed", 103, [](RecordFile& file, const TempFolder&, OnFailure onFailure) { file.Close(onFailure); }},
        ModeCase{"CreateWhereAFileIs", EEXIST,
                 [](RecordFile& file, const TempFolder&, OnFailure onFailure) { file.Create(IfExists::Fail, onFailure); }},
        ModeCase{"ReadOfAShortFile", 100,
                 [](RecordFile& file, const TempFolder& folder, OnFailure onFailure) {
                     // Binds anew before opening. Only 10 of the 4804 bytes are there, so the read
                     // meets the end of the file and gives 100.
                     file.Bind(folder.Path("short.dat"));
                     file.OpenExisting();
                     std::vector<unsigned char> record(kSize);
                     file.Read(record.data(), onFailure);
                 }},
        ModeCase{"ReadError", EIO,
                 [](RecordFile& file, const TempFolder&, OnFailure onFailure) {
                     file.OpenExisting();
                     std::vector<unsigned char> record(kSize);
                     // Lives only inside the lambda, so the fault is gone before the caller takes
                     // the status and checks the file.
                     ScopedFault fault({.faults = {{Call::ReadAt, 1, EIO}}});
                     file.Read(record.data(), onFailure);
                 }},
        ModeCase{"WriteOfNothing", 101,
                 [](RecordFile& file, const TempFolder&, OnFailure onFailure) {
                     file.OpenExisting();
                     ScopedFault fault({.faults = {{Call::WriteAt, 1, 0}}});
                     // Zeros differ from Pattern(), so bytes that reached the file would be caught
                     // by the caller's comparison.
                     file.Write(std::vector<unsigned char>(kSize).data(), onFailure);
                 }},
        ModeCase{"WriteError", 101,
                 [](RecordFile& file, const TempFolder&, OnFailure onFailure) {
                     file.OpenExisting();
                     ScopedFault fault({.faults = {{Call::WriteAt, 1, ENOSPC}}});
                     file.Write(std::vector<unsigned char>(kSize).data(), onFailure);
                 }},
        ModeCase{"CloseError", EIO,
                 [](RecordFile& file, const TempFolder&, OnFailure onFailure) {
                     file.OpenExisting();
                     ScopedFault fault({.faults = {{Call::Close, 1, EIO}}});
                     file.Close(onFailure);
                 }}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

TEST(RecordFile, RecordedFailureIsTakenOnceAndRaisesNothing)
{
    TempFolder folder;
    RecordFile file(kSize);
    file.Bind(folder.Path("missing.dat"));
    // Nothing was written under this name, so the open fails with ENOENT and the status carries
    // code 2.
    file.OpenExisting(OnFailure::Record);
    EXPECT_FALSE(file.IsOpen());
    const auto status = file.TakeStatus();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Code(), 2);
    EXPECT_FALSE(file.TakeStatus());
}

TEST(RecordFile, ReopeningAfterAFailedCloseRecordsItAndStillOpens)
{
    TempFolder folder;
    folder.Write("r.dat", Pattern());
    RecordFile file(kSize);
    file.Bind(folder.Path("r.dat"));
    file.OpenExisting();
    ScopedFault fault({.faults = {{Call::Close, 1, EIO}}});
    // This open first closes the file already held, and that close fails with EIO. No OnFailure is
    // passed, yet the failure is kept as the status and the open goes on.
    file.OpenExisting();
    EXPECT_TRUE(file.IsOpen());
    const auto status = file.TakeStatus();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Text(), "I/O error 5");
}
