// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The record layer: transfers cut short or interrupted still complete, and every failure, raised
// or recorded, maps onto the right row of the error table.
#include "platform/files/record_file.h"

#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// RecordFile works on real files in a temporary folder while a ScopedFault cuts transfers into
// pieces or makes a chosen system call fail. The usual path binds a name, creates or opens the
// file, does the operation under test, then compares what was raised, what TakeStatus hands over
// and what the file holds. A table of cases drives the failures of single operations, each row
// once with raising and once with recording.
constexpr std::size_t kSize = 4804;

// Byte k is (7 + k) mod 256, so index 248 holds 255 and index 249 wraps to 0. Neighbouring pieces
// of 1000 bytes start 232 steps apart in this cycle, so a piece put at the wrong one's offset
// shows as a mismatch.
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
    ScopedFault fault({.faults = {}, .chunk = 1000, .interrupt = kCallsCanBeInterrupted});
    file.Create(IfExists::Truncate);
    file.Write(written.data());
    std::vector<unsigned char> read(kSize);
    file.Read(read.data());
    file.Close();
    EXPECT_EQ(read, written);
    // Read from the folder without RecordFile: a Write and a Read that made the same offset
    // mistake would agree with each other but not with this.
    EXPECT_EQ(folder.Read("r.dat"), written);
    // 4804 bytes in pieces of at most 1000 take four full writes and one of 804; the lower bound
    // leaves room for calls repeated after an interruption.
    EXPECT_GE(fault.Calls(Call::WriteAt), 5);
}

// Each failure of a read, a write, a flush, a close or a create: where the file starts, what
// is done, the system call that fails (if one does), and the code and text of its row.
enum class Start { Closed, Open, OpenShort }; // OpenShort: open on a file of 10 bytes
enum class Operation { Read, Write, Flush, Close, CreateWhereAFileIs };

// A row without a fault must fail from its starting state alone. `name` also becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct FailureCase {
    const char* name;
    Start start;
    Operation operation;
    // The call, which one of its kind, and the error: {Call::ReadAt, 1, 0} hits the first read,
    // and its 0 stands for a transfer of nothing, not for an error number.
    std::optional<Fault> fault;
    int code;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FailureCase's namespace;
// without it a failing row is printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class RecordFileFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(RecordFileFailure, RaisesOrRecordsTheCodeAndTextOfItsRow)
{
    const FailureCase& c = GetParam();
    for (const OnFailure onFailure : {OnFailure::Raise, OnFailure::Record}) {
        SCOPED_TRACE(onFailure == OnFailure::Raise ? "raised" : "recorded");
        TempFolder folder;
        folder.Write("r.dat", Pattern());
        folder.Write("short.dat", std::vector<unsigned char>(10, 1));
        RecordFile file(kSize);
        file.Bind(folder.Path(c.start == Start::OpenShort ? "short.dat" : "r.dat"));
        if (c.start != Start::Closed)
            file.OpenExisting();
        // The 9s mark bytes the read left alone. The short file holds ten 1s, so its failed read
        // must leave ten 1s and then 9s from index 10 on.
        std::vector<unsigned char> record(kSize, 9);
        std::optional<InOutError> raised;
        try {
            // Planted only once the file is open, and gone when the try block ends, by a throw
            // too, so neither the opening nor the checks below meet the fault.
            std::optional<ScopedFault> fault;
            if (c.fault)
                fault.emplace(FaultPlan{.faults = {*c.fault}});
            switch (c.operation) {
            case Operation::Read: file.Read(record.data(), onFailure); break;
            // The temporary vector lives until the whole statement ends, so its pointer holds
            // through the call. Its zeros differ from Pattern, so a write that reached the file
            // would show.
            case Operation::Write: file.Write(std::vector<unsigned char>(kSize).data(), onFailure); break;
            case Operation::Flush: file.Flush(onFailure); break;
            case Operation::Close: file.Close(onFailure); break;
            case Operation::CreateWhereAFileIs: file.Create(IfExists::Fail, onFailure); break;
            }
        } catch (const InOutError& error) {
            raised = error;
        }
        std::optional<InOutError> status = file.TakeStatus();
        if (onFailure == OnFailure::Raise)
            std::swap(raised, status); // what must be there in `status`, what must not in `raised`
        EXPECT_FALSE(raised) << (onFailure == OnFailure::Raise ? "also recorded" : "raised");
        // Ends the test here if nothing was reported, since the next lines dereference `status`.
        ASSERT_TRUE(status) << "no failure";
        EXPECT_EQ(status->Code(), c.code);
        EXPECT_EQ(status->Text(), c.text);
        EXPECT_EQ(folder.Read("r.dat"), Pattern()) << "a failure changes no byte of the file";
        if (c.operation == Operation::Read) {
            // The bytes that came go straight into the record; nothing else changes.
            std::vector<unsigned char> expected(kSize, 9);
            if (c.start == Start::OpenShort)
                std::fill_n(expected.begin(), 10, 1);
            EXPECT_EQ(record, expected);
        }
    }
}

// Some conditions have a fixed code: 103 for a closed file, 100 for a read past the end, 101 for a
// full disk, met in a write or a flush. The other system errors keep their own number and take
// their text from IoErrorText.
INSTANTIATE_TEST_SUITE_P(Rows, RecordFileFailure,
    testing::Values(
        FailureCase{"ReadWhenClosed", Start::Closed, Operation::Read, {}, 103, "I/O error 103"},
        FailureCase{"WriteWhenClosed", Start::Closed, Operation::Write, {}, 103, "I/O error 103"},
        FailureCase{"CloseWhenClosed", Start::Closed, Operation::Close, {}, 103, "I/O error 103"},
        FailureCase{"CreateWhereAFileIs", Start::Closed, Operation::CreateWhereAFileIs, {}, kPlantedExists,
                    IoErrorText(kPlantedExists)},
        FailureCase{"ReadOfAShortFile", Start::OpenShort, Operation::Read, {}, 100, "Read beyond end of file"},
        FailureCase{"ReadOfNothing", Start::Open, Operation::Read, Fault{Call::ReadAt, 1, 0}, 100,
                    "Read beyond end of file"},
        FailureCase{"ReadIoError", Start::Open, Operation::Read, Fault{Call::ReadAt, 1, kPlantedIoError},
                    kPlantedIoError, IoErrorText(kPlantedIoError)},
        FailureCase{"WriteOfNothing", Start::Open, Operation::Write, Fault{Call::WriteAt, 1, 0}, 101, "Disk full"},
        FailureCase{"NoSpace", Start::Open, Operation::Write, Fault{Call::WriteAt, 1, kPlantedDiskFull}, 101, "Disk full"},
        FailureCase{"WriteIoError", Start::Open, Operation::Write, Fault{Call::WriteAt, 1, kPlantedIoError},
                    kPlantedIoError, IoErrorText(kPlantedIoError)},
        FailureCase{"UnusualError", Start::Open, Operation::Write, Fault{Call::WriteAt, 1, kPlantedUnknown},
                    kPlantedUnknown, IoErrorText(kPlantedUnknown)},
        FailureCase{"FlushIoError", Start::Open, Operation::Flush, Fault{Call::SyncData, 1, kPlantedIoError},
                    kPlantedIoError, IoErrorText(kPlantedIoError)},
        FailureCase{"FlushNoSpace", Start::Open, Operation::Flush, Fault{Call::SyncData, 1, kPlantedDiskFull}, 101,
                    "Disk full"},
        FailureCase{"CloseError", Start::Open, Operation::Close, Fault{Call::Close, 1, kPlantedIoError},
                    kPlantedIoError, IoErrorText(kPlantedIoError)}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(RecordFile, AnInterruptedOpenIsRepeatedAndAnInterruptedCloseStillCloses)
{
    if (!kCallsCanBeInterrupted)
        GTEST_SKIP() << "this system's calls are never interrupted";
    TempFolder folder;
    folder.Write("r.dat", Pattern());
    RecordFile file(kSize);
    file.Bind(folder.Path("r.dat"));
    ScopedFault fault({.faults = {{Call::Open, 1, kPlantedInterruption}, {Call::Close, 1, kPlantedInterruption}}});
    file.OpenExisting();
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(fault.Calls(Call::Open), 2);
    file.Close(); // Linux has closed the descriptor when close reports EINTR: no failure, no retry
    EXPECT_FALSE(file.IsOpen());
    // A second close could hit a descriptor number that has been given out again in the meantime.
    EXPECT_EQ(fault.Calls(Call::Close), 1);
    EXPECT_FALSE(file.TakeStatus());
}

TEST(RecordFile, RecordedFailureIsTakenOnceAndRaisesNothing)
{
    TempFolder folder;
    RecordFile file(kSize);
    file.Bind(folder.Path("missing.dat"));
    file.OpenExisting(OnFailure::Record);
    EXPECT_FALSE(file.IsOpen());
    const auto status = file.TakeStatus();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Code(), 2);
    // The first TakeStatus emptied the record, so one failure cannot be reported twice.
    EXPECT_FALSE(file.TakeStatus());
}

TEST(RecordFile, ReopeningAfterAFailedCloseRecordsItAndStillOpens)
{
    TempFolder folder;
    folder.Write("r.dat", Pattern());
    RecordFile file(kSize);
    file.Bind(folder.Path("r.dat"));
    file.OpenExisting();
    ScopedFault fault({.faults = {{Call::Close, 1, kPlantedIoError}}});
    // Opening an open file closes it first, and here that close fails. An exception would end the
    // test, so the error has to wait in TakeStatus while the new open goes ahead.
    file.OpenExisting();
    EXPECT_TRUE(file.IsOpen());
    const auto status = file.TakeStatus();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Text(), IoErrorText(kPlantedIoError));
}
