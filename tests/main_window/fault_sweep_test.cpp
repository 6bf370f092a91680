// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The I/O fault sweep: each system call that start-up, "KLAAR", "STOPPEN" and the close button
// make on the place file, and "KLAAR" on its map picture, fails in turn, with each class of
// failure, inside the real handlers.
// Every case checks the message, where the handler stopped, the table, the list, the deck and the
// bytes on disk. Transfers are cut into 2000-byte pieces, so a failure can strike mid-record.
#include "tests/support/window_fixture.h"

#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

constexpr int kChunk = 2000;
constexpr std::size_t kRecord = sizeof(PlaceTable);

// One class of failure: the system's error number the call fails with (0: a transfer that
// moves nothing) and the message the user then sees for an open, and for a read, write or close.
struct Failure {
    const char* name;
    int error;
    std::string openText;
    std::string transferText;
};

const Failure kFailures[] = {
    {"NotFound", kPlantedNotFound, "File not found.", IoErrorText(kPlantedNotFound) + "."},
    {"AccessDenied", kPlantedAccessDenied, "File access denied.", "File access denied."},
    {"TooManyOpenFiles", kPlantedTooManyOpenFiles, "Too many open files.", IoErrorText(kPlantedTooManyOpenFiles) + "."},
    {"DiskFull", kPlantedDiskFull, "Disk full.", "Disk full."},
    {"NothingMoved", 0, "", ""},
    {"IoError", kPlantedIoError, IoErrorText(kPlantedIoError) + ".", IoErrorText(kPlantedIoError) + "."},
    {"Unknown", kPlantedUnknown, IoErrorText(kPlantedUnknown) + ".", IoErrorText(kPlantedUnknown) + "."},
};

std::string TextOf(Call call, const Failure& failure)
{
    if (failure.error == 0)
        return call == Call::ReadAt ? "Read beyond end of file." : "Disk full.";
    return call == Call::Open ? failure.openText : failure.transferText;
}

struct Step {
    Call call;
    int nth;
};

enum class Handler { CreateMissing, CreateExisting, Activate, Klaar, Stoppen, CloseButton };

// The calls each handler makes when nothing fails, in order. Load and Save close the file that
// is open before they open it again. "KLAAR" first reads its map picture whole; of those reads
// the first two are swept, and MapReads() counts them all. Creation ends with the mark that
// tells the place tool the file is in use: an open of its own and the lock.
std::vector<Step> CallsOf(Handler handler)
{
    using enum Call;
    switch (handler) {
    case Handler::CreateMissing:
        return {{Open, 1}, {Open, 2}, {WriteAt, 1}, {WriteAt, 2}, {WriteAt, 3}, {Close, 1}, {Open, 3}, {Lock, 1}};
    case Handler::CreateExisting: return {{Open, 1}, {Open, 2}, {Lock, 1}};
    case Handler::Activate: return {{Close, 1}, {Open, 1}, {ReadAt, 1}, {ReadAt, 2}, {ReadAt, 3}};
    case Handler::Klaar:
        return {{Open, 1},    {Stat, 1},  {Read, 1},  {Read, 2},   {Close, 1},   {Close, 2},
                {Open, 2},    {WriteAt, 1}, {WriteAt, 2}, {WriteAt, 3}, {SyncData, 1}, {Close, 3},
                {Open, 3},    {ReadAt, 1},  {ReadAt, 2},  {ReadAt, 3}};
    case Handler::Stoppen:
    case Handler::CloseButton: return {{Close, 1}};
    }
    return {};
}

const char* NameOf(Handler handler)
{
    const char* names[] = {"CreateMissing", "CreateExisting", "Activate", "Klaar", "Stoppen", "CloseButton"};
    return names[static_cast<int>(handler)];
}

const char* NameOf(Call call)
{
    const char* names[] = {"Open", "ReadAt", "WriteAt", "Close", "SyncData", "Read", "Stat", "StatPath",
                           "SetMode", "Rename", "Remove", "SyncFolder", "Lock", "MakeFolder", "RemoveFolder",
                           "ListFolder"};
    return names[static_cast<int>(call)];
}

struct SweepCase {
    Handler handler;
    Step step;
    Failure failure;
};

// Every call of the handlers with every failure that call can have (a transfer of nothing is
// only a read's or a write's).
std::vector<SweepCase> CasesOf(std::initializer_list<Handler> handlers)
{
    std::vector<SweepCase> cases;
    for (Handler handler : handlers)
        for (const Step& step : CallsOf(handler))
            for (const Failure& failure : kFailures)
                if (failure.error != 0 || step.call == Call::ReadAt || step.call == Call::WriteAt)
                    cases.push_back({handler, step, failure});
    return cases;
}

std::string Describe(const SweepCase& c)
{
    return std::string(NameOf(c.handler)) + "_" + NameOf(c.step.call) + std::to_string(c.step.nth) + "_" + c.failure.name;
}

std::string CaseName(const testing::TestParamInfo<SweepCase>& info) { return Describe(info.param); }

void PrintTo(const SweepCase& c, std::ostream* out) { *out << Describe(c); }

using Bytes = std::vector<unsigned char>;

const std::vector<FixturePlace> kUnsorted = {{"ZWOLLE", 500, 100}, {"ASSEN", 600, 200}, {"DEN HAAG", 700, 300}};

// kUnsorted after "KLAAR" sorted it, byte for byte. The sort moves each name's length byte and
// characters only: slot 1 keeps the last "E" of ZWOLLE behind ASSEN, slot 3 the "AG" of DEN HAAG
// behind ZWOLLE.
Bytes SortedBytes()
{
    PlaceTable table = TableOf({{"ASSEN", 600, 200}, {"DEN HAAG", 700, 300}, {"ZWOLLE", 500, 100}});
    table.PlaceName[0].bytes[6] = 'E';
    table.PlaceName[2].bytes[7] = 'A';
    table.PlaceName[2].bytes[8] = 'G';
    return BytesOf(table);
}

// `first` up to byte `cut`, then `rest` from there: what a transfer stopped at `cut` leaves.
Bytes Spliced(const Bytes& first, const Bytes& rest, std::size_t cut)
{
    Bytes bytes = rest;
    std::copy(first.begin(), first.begin() + std::ptrdiff_t(std::min(cut, first.size())), bytes.begin());
    return bytes;
}

// The bytes moved before the nth transfer of a record failed.
std::size_t MovedBefore(int nth) { return std::size_t(nth - 1) * kChunk; }

// The window with what every sweep looks at.
class SweepWindow : public WindowTest {
protected:
    Bytes TableBytes() { return BytesOf(Form().Places()); }
    std::vector<std::string> FirstItems()
    {
        std::vector<std::string> items;
        for (int k = 0; k < 3; ++k)
            items.push_back(Parts().ListBox1->ItemText(k).toStdString());
        return items;
    }
};

class FaultSweep : public SweepWindow, public testing::WithParamInterface<SweepCase> {
protected:
    FaultPlan Plan() const
    {
        const SweepCase& c = GetParam();
        return {.faults = {{c.step.call, c.step.nth, c.failure.error}}, .chunk = kChunk};
    }
    std::string Text() const { return TextOf(GetParam().step.call, GetParam().failure); }
    bool Is(Call call, int nth = 0) const
    {
        return GetParam().step.call == call && (nth == 0 || GetParam().step.nth == nth);
    }
};

const std::vector<std::string> kBlankItems = {"", "", ""};
const std::vector<std::string> kUnsortedItems = {"ZWOLLE", "ASSEN", "DEN HAAG"};
const std::vector<std::string> kSortedItems = {"ASSEN", "DEN HAAG", "ZWOLLE"};

// FormCreate with its fault, then the first activation without one.
class StartUpSweep : public FaultSweep {
protected:
    // The steps of the in-use mark, whose failure changes nothing the player sees or the file holds.
    bool IsMarkStep() const
    {
        const bool missing = GetParam().handler == Handler::CreateMissing;
        return Is(Call::Lock) || Is(Call::Open, missing ? 3 : 2);
    }
};

TEST_P(StartUpSweep, CreationStopsAtTheFailedStepAndActivationStillRuns)
{
    const bool missing = GetParam().handler == Handler::CreateMissing;
    const Bytes stored = BytesOf(TableOf(kUnsorted));
    PrepareFolder(missing ? std::nullopt : std::optional(kUnsorted));
    {
        ScopedFault fault(Plan());
        Create();
    }
    // An open that finds no file is what happens anyway in an empty folder; where a file is, the
    // create that follows refuses to replace it (EEXIST).
    const bool notThere = Is(Call::Open, 1) && GetParam().failure.error == kPlantedNotFound;
    std::vector<std::string> errors = {Text()};
    if (notThere)
        errors = missing ? std::vector<std::string>{} : std::vector<std::string>{IoErrorText(kPlantedExists) + "."};
    if (IsMarkStep())
        errors = {};
    EXPECT_EQ(Form().PlaceFileMarkedInUse(), errors.empty() && !IsMarkStep()) << "the file is marked once it is there";
    EXPECT_EQ(m_errors.Texts(), errors);
    EXPECT_EQ(TableBytes(), Bytes(kRecord, 0));

    std::optional<Bytes> file = missing ? std::optional(Bytes(kRecord, 0)) : stored;
    if (missing && Is(Call::Open) && !notThere && !IsMarkStep())
        file = std::nullopt;
    if (Is(Call::WriteAt))
        file = Bytes(MovedBefore(GetParam().step.nth), 0);
    ASSERT_EQ(m_folder.Exists("plaatsen.dat"), file.has_value());
    if (file) {
        EXPECT_EQ(m_folder.Read("plaatsen.dat"), *file);
    }
    EXPECT_EQ(Form().PlaceFileOpen(), Is(Call::WriteAt) || (!missing && errors.empty()))
        << "a failed write leaves the new file open; the other steps leave it closed";

    m_errors.Clear();
    Show();
    if (!file) {
        EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{"File not found."});
    } else if (file->size() < kRecord) {
        EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{"Read beyond end of file."});
    } else {
        EXPECT_TRUE(m_errors.Texts().empty());
        EXPECT_EQ(TableBytes(), *file);
    }
    EXPECT_EQ(FirstItems(), file && file->size() == kRecord && !missing ? kUnsortedItems : kBlankItems);
    EXPECT_EQ(Form().Deck().DeckRemaining, file && !missing ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, StartUpSweep, testing::ValuesIn(CasesOf({Handler::CreateMissing, Handler::CreateExisting})),
                         CaseName);

// The first activation (Load, the list, the deck) with its fault.
class ActivationSweep : public FaultSweep {};

TEST_P(ActivationSweep, LoadStopsWithTheTableAsFarAsItWasReadAndTheListAndDeckUntouched)
{
    PrepareFolder(kUnsorted);
    const Bytes stored = m_folder.Read("plaatsen.dat");
    Create();
    {
        ScopedFault fault(Plan());
        Show();
    }
    EXPECT_EQ(m_folder.Read("plaatsen.dat"), stored);
    if (Is(Call::Close)) { // the close before the reopen is recorded, not shown, and Load goes on
        EXPECT_TRUE(m_errors.Texts().empty());
        EXPECT_EQ(TableBytes(), stored);
        EXPECT_EQ(FirstItems(), kUnsortedItems);
        EXPECT_EQ(Form().Deck().DeckRemaining, 3);
        return;
    }
    EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{Text()});
    const std::size_t read = Is(Call::ReadAt) ? MovedBefore(GetParam().step.nth) : 0;
    EXPECT_EQ(TableBytes(), Spliced(stored, Bytes(kRecord, 0), read));
    EXPECT_EQ(FirstItems(), kBlankItems);
    EXPECT_EQ(Form().Deck().DeckRemaining, 0);
    EXPECT_EQ(Form().PlaceFileOpen(), Is(Call::ReadAt));
}

INSTANTIATE_TEST_SUITE_P(Calls, ActivationSweep, testing::ValuesIn(CasesOf({Handler::Activate})), CaseName);

// "KLAAR" after one game and an edit session: hide, map, sort, Save, Load, list, deck.
class KlaarSweep : public FaultSweep {};

TEST_P(KlaarSweep, SaveAndLoadStopAfterTheSortAndLeaveTheListAndDeckAsTheyWere)
{
    StartWith(kUnsorted);
    const Bytes stored = m_folder.Read("plaatsen.dat");
    ClickOn(Parts().Label39);
    ASSERT_EQ(Form().Deck().DeckRemaining, 2);
    OpenEditor();
    {
        ScopedFault fault(Plan());
        ClickOn(Parts().Label51);
    }
    const Bytes sorted = SortedBytes();
    EXPECT_FALSE(Parts().Panel16->Shown());
    if (Is(Call::Open, 1) || Is(Call::Stat) || Is(Call::Read)) { // the map picture: nothing is sorted or saved
        EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{Is(Call::Read) ? "Stream read error."
                                                                             : "Cannot open file kaartnedzonderplaatsen.bmp."});
        EXPECT_EQ(TableBytes(), BytesOf(TableOf(kUnsorted)));
        EXPECT_EQ(m_folder.Read("plaatsen.dat"), stored);
        EXPECT_EQ(FirstItems(), kUnsortedItems);
        EXPECT_EQ(Form().Deck().DeckRemaining, 2);
        EXPECT_TRUE(Form().PlaceFileOpen());
        return;
    }
    EXPECT_EQ(TableBytes(), sorted) << "the sort comes before the file, and a reread gives the same bytes";
    if (Is(Call::Close)) { // the picture's close and the closes before each reopen are recorded, not shown
        EXPECT_TRUE(m_errors.Texts().empty());
        EXPECT_EQ(m_folder.Read("plaatsen.dat"), sorted);
        EXPECT_EQ(FirstItems(), kSortedItems);
        EXPECT_EQ(Form().Deck().DeckRemaining, 3);
        return;
    }
    EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{Text()});
    // A failed flush comes after the write: the bytes are in the file, but "KLAAR" stops there.
    const bool saved = Is(Call::SyncData) || Is(Call::Open, 3) || Is(Call::ReadAt);
    const std::size_t written = Is(Call::WriteAt) ? MovedBefore(GetParam().step.nth) : 0;
    EXPECT_EQ(m_folder.Read("plaatsen.dat"), saved ? sorted : Spliced(sorted, stored, written))
        << "the file is never emptied or shortened; a write cut short leaves the new bytes it wrote";
    EXPECT_EQ(FirstItems(), kUnsortedItems);
    EXPECT_EQ(Form().Deck().DeckRemaining, 2);
    EXPECT_EQ(Form().PlaceFileOpen(), !Is(Call::Open));
}

INSTANTIATE_TEST_SUITE_P(Calls, KlaarSweep, testing::ValuesIn(CasesOf({Handler::Klaar})), CaseName);

// "STOPPEN" and the close button, whose close fails: the program still ends.
class ClosingSweep : public FaultSweep {};

TEST_P(ClosingSweep, AFailedCloseIsShownAndTheProgramEndsAllTheSame)
{
    StartWith(kUnsorted);
    const Bytes stored = m_folder.Read("plaatsen.dat");
    const Bytes table = TableBytes();
    {
        ScopedFault fault(Plan());
        if (GetParam().handler == Handler::Stoppen)
            ClickOn(Parts().Label41);
        else
            EXPECT_TRUE(Form().close());
    }
    EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{Text()});
    if (GetParam().handler == Handler::Stoppen)
        EXPECT_TRUE(ShutDownRequested());
    else
        EXPECT_FALSE(Form().isVisible());
    EXPECT_FALSE(Form().PlaceFileOpen());
    EXPECT_EQ(m_folder.Read("plaatsen.dat"), stored);
    EXPECT_EQ(TableBytes(), table);
    EXPECT_EQ(FirstItems(), kUnsortedItems);
    EXPECT_EQ(Form().Deck().DeckRemaining, 3);
}

INSTANTIATE_TEST_SUITE_P(Calls, ClosingSweep, testing::ValuesIn(CasesOf({Handler::Stoppen, Handler::CloseButton})),
                         CaseName);

// Without a fault, each handler makes exactly the calls swept above, and transfers cut into
// pieces, or interrupted as well, still move the whole record.
class SweptPaths : public SweepWindow, public testing::WithParamInterface<bool> {
protected:
    FaultPlan Plan() const { return {.faults = {}, .chunk = kChunk, .interrupt = GetParam()}; }
    void SetUp() override
    {
        SweepWindow::SetUp();
        if (GetParam() && !kCallsCanBeInterrupted)
            GTEST_SKIP() << "this system's calls are never interrupted";
    }
    void ExpectCalls(const ScopedFault& fault, Handler handler)
    {
        int counts[kCallKinds] = {};
        for (const Step& step : CallsOf(handler))
            ++counts[static_cast<int>(step.call)];
        if (handler == Handler::Klaar)
            counts[static_cast<int>(Call::Read)] = MapReads();
        for (int kind = 0; kind < kCallKinds; ++kind)
            EXPECT_EQ(fault.Calls(Call(kind)), counts[kind]) << NameOf(handler) << " " << NameOf(Call(kind));
    }
    // The reads of the map picture in pieces: every piece, then the one that finds the end.
    int MapReads()
    {
        const auto size = std::filesystem::file_size(m_folder.Path("kaartnedzonderplaatsen.bmp"));
        return int((size + kChunk - 1) / kChunk) + 1;
    }
};

TEST_P(SweptPaths, CreationInAnEmptyFolderWritesTheWholeEmptyRecord)
{
    PrepareFolder(std::nullopt);
    {
        ScopedFault fault(Plan());
        Create();
        ExpectCalls(fault, Handler::CreateMissing);
    }
    EXPECT_EQ(m_folder.Read("plaatsen.dat"), Bytes(kRecord, 0));
    EXPECT_TRUE(m_errors.Texts().empty());
}

TEST_P(SweptPaths, StartUpKlaarAndStoppenMoveWholeRecords)
{
    PrepareFolder(kUnsorted);
    {
        ScopedFault fault(Plan());
        Create();
        ExpectCalls(fault, Handler::CreateExisting);
    }
    {
        ScopedFault fault(Plan());
        Show();
        ExpectCalls(fault, Handler::Activate);
    }
    EXPECT_EQ(TableBytes(), BytesOf(TableOf(kUnsorted)));
    EXPECT_EQ(FirstItems(), kUnsortedItems);
    OpenEditor();
    {
        ScopedFault fault(Plan());
        ClickOn(Parts().Label51);
        ExpectCalls(fault, Handler::Klaar);
    }
    EXPECT_EQ(m_folder.Read("plaatsen.dat"), SortedBytes());
    EXPECT_EQ(FirstItems(), kSortedItems);
    {
        ScopedFault fault(Plan());
        ClickOn(Parts().Label41);
        ExpectCalls(fault, Handler::Stoppen);
    }
    EXPECT_TRUE(m_errors.Texts().empty());
    EXPECT_TRUE(ShutDownRequested());
}

INSTANTIATE_TEST_SUITE_P(Transfers, SweptPaths, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Interrupted" : "InPieces"; });

} // namespace
