// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as "plaatsen.dat", through the place store and the game's logic
// without the window, far faster than the window's own path: open, Load and its clamps, a deck
// cycle drawn with the input's numbers, the reveal of each drawn word on a board of bare
// controls, the sort, Save and Load again. Every expected value is worked out here from the
// input's bytes, not by the product's own functions.
#include "tests/fuzz/fuzz_support.h"

#include "game/game_controller.h"
#include "place_store/place_file.h"
#include "place_store/place_ordering.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/timer.h"
#include "platform/files/platform_error.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <cstring>
#include <unistd.h>

namespace {

std::string g_placeFile;
GameControls g_controls{};

std::string Number(long long value) { return std::to_string(value); }

// The table a Load must make of the input: its first 4804 bytes, zeros after a short file,
// length bytes above 15 taken as 15 and the count brought into 0..200.
PlaceTable ExpectedTable(const unsigned char* data, std::size_t size)
{
    PlaceTable table;
    std::memset(&table, 0, sizeof table);
    std::memcpy(&table, data, std::min(size, sizeof table));
    for (NameSlot& slot : table.PlaceName)
        slot.bytes[0] = std::min<std::uint8_t>(slot.bytes[0], 15);
    table.PlaceCount = std::clamp<std::int32_t>(table.PlaceCount, 0, 200);
    return table;
}

std::string Name(const PlaceTable& table, int place)
{
    const NameSlot& slot = table.PlaceName[place - 1];
    return std::string(reinterpret_cast<const char*>(slot.bytes + 1), slot.bytes[0]);
}

// A place as the sort must keep it: the name's length and characters (nothing behind them) and
// the marker position; plain bytes, so that the checks allocate nothing.
struct Entry {
    std::array<std::uint8_t, 16> name{};
    std::int32_t left = 0;
    std::int32_t top = 0;
    auto operator<=>(const Entry&) const = default;
};

// Unsigned bytes, the shorter of two where one is the other's start first.
bool Before(const Entry& a, const Entry& b)
{
    return std::lexicographical_compare(a.name.begin() + 1, a.name.begin() + 1 + a.name[0], b.name.begin() + 1,
                                        b.name.begin() + 1 + b.name[0]);
}

using Entries = std::array<Entry, kMaxPlaces>;

Entries EntriesInPlay(const PlaceTable& table)
{
    Entries entries{};
    for (int place = 1; place <= table.PlaceCount; ++place) {
        const NameSlot& slot = table.PlaceName[place - 1];
        std::memcpy(entries[place - 1].name.data(), slot.bytes, 1u + slot.bytes[0]);
        entries[place - 1].left = table.MarkerLeft[place - 1];
        entries[place - 1].top = table.MarkerTop[place - 1];
    }
    return entries;
}

// One game on the bare board: the word's own letters fill exactly its slots and win it when
// every character has a key; the other keys then lose it at the thirteenth miss.
void PlayOn(const std::string& word)
{
    GameState state;
    PlaceDeck deck;
    PlaceTable one;
    std::memset(&one, 0, sizeof one);
    StoreName(one.PlaceName[0], word);
    one.PlaceCount = 1;
    ResetDeck(deck, 1);
    StartNewGame(state, deck, one, g_controls);
    FUZZ_CHECK(state.CurrentWord == word.substr(0, 15), "the word drawn");
    const std::string& drawn = state.CurrentWord;
    // Won when every slot shows its character: a key's character once guessed, and "_" from the
    // start (an open slot's own caption), once some key has revealed anything at all.
    bool anyKey = false;
    bool guessable = true;
    for (char ch : drawn) {
        const bool keyed = (ch >= 'A' && ch <= 'Z') || ch == ' ';
        anyKey = anyKey || keyed;
        guessable = guessable && (keyed || ch == '_');
    }
    guessable = guessable && anyKey;
    for (int key = 0; key < kKeyCount; ++key)
        if (drawn.find(kKeyCharacters[key]) != std::string::npos)
            GuessKey(state, g_controls, key);
    FUZZ_CHECK(state.WrongCount == 0, "a letter of the word was a miss");
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const bool keyed = (drawn[k] >= 'A' && drawn[k] <= 'Z') || drawn[k] == ' ';
        const QString caption = g_controls.Board.SlotLabels[k]->Caption();
        FUZZ_CHECK(caption == (keyed ? QString(QChar::fromLatin1(drawn[k])) : QStringLiteral("_")),
                   "slot " + Number(long(k) + 1));
    }
    FUZZ_CHECK(g_controls.BannerTimer->Enabled() == guessable, "a win not seen, or seen without one");
    int misses = 0;
    for (int key = 0; key < kKeyCount; ++key)
        if (drawn.find(kKeyCharacters[key]) == std::string::npos && misses < 13) {
            GuessKey(state, g_controls, key);
            FUZZ_CHECK(state.WrongCount == ++misses, "a miss not counted");
        }
    if (misses == 13)
        FUZZ_CHECK(g_controls.Board.StagePictures[12]->Shown(), "lost without the full drawing");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartOffscreenApplication(argc, argv);
    const std::string folder = MakeScratchFolder();
    g_placeFile = folder + "/" + kPlaceFileName;
    // The board as bare controls, made once: 15 slots, 13 stages, the counter, the marker, keys.
    static QWidget surface;
    for (int k = 0; k < kSlotCount; ++k) {
        g_controls.Board.SlotPanels[k] = new Panel(&surface, {24 + 35 * k, 602, 33, 33});
        g_controls.Board.SlotLabels[k] = new Label(g_controls.Board.SlotPanels[k], {9, 4}, "_", QFont(), Qt::black,
                                                   Background::Transparent);
    }
    for (int s = 0; s < kStageCount; ++s)
        g_controls.Board.StagePictures[s] = new Picture(&surface, {89, 30, 217, 221}, Stretch::No, SeeThrough::Yes);
    g_controls.Board.MissCounter = new Label(&surface, {275, 184}, "", QFont(), Qt::black, Background::Transparent);
    g_controls.Board.Marker = new Picture(&surface, {404, 560, 11, 12}, Stretch::No, SeeThrough::No);
    for (int key = 0; key < kKeyCount; ++key)
        g_controls.KeyCaptions[key] = new Label(&surface, {0, 0}, "K", QFont(), Qt::black, Background::Opaque);
    for (Label*& banner : g_controls.Banners)
        banner = new Label(&surface, {514, 230}, "GERADEN", QFont(), Qt::black, Background::Transparent);
    static Timer bannerTimer(nullptr, 100, [] {});
    g_controls.BannerTimer = &bannerTimer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    WriteWholeFile(g_placeFile, data, size);
    const PlaceTable expected = ExpectedTable(data, size);

    PlaceTable table;
    std::memset(&table, 0, sizeof table);
    PlaceFile file(g_placeFile);
    file.OpenOrCreate(table);
    try {
        file.Load(table);
        FUZZ_CHECK(size >= sizeof(PlaceTable), "a short file loaded");
    } catch (const InOutError& error) {
        FUZZ_CHECK(size < sizeof(PlaceTable) && error.Code() == 100, "Load failed: " + error.Text());
    }
    FUZZ_CHECK(std::memcmp(&table, &expected, sizeof table) == 0, "the table is not what the file holds");
    const int count = table.PlaceCount;

    // One cycle of the deck, drawn with numbers from the input: every place exactly once.
    PlaceDeck deck;
    ResetDeck(deck, count);
    std::array<bool, kMaxPlaces + 1> drawn{};
    for (int game = 0; game < count; ++game) {
        RefillIfEmpty(deck, count);
        FUZZ_CHECK(deck.DeckRemaining == count - game, "deck left " + Number(deck.DeckRemaining));
        const std::int32_t r = size ? data[std::size_t(game) % size] % deck.DeckRemaining : 0;
        const std::int32_t place = DrawPlace(deck, r);
        FUZZ_CHECK(place >= 1 && place <= count && !drawn[std::size_t(place)], "drew place " + Number(place));
        drawn[std::size_t(place)] = true;
        RemoveFromDeck(deck);
    }
    FUZZ_CHECK(deck.DeckRemaining == 0, "deck not empty after a cycle");
    RefillIfEmpty(deck, count);
    FUZZ_CHECK(deck.DeckRemaining == count, "deck not refilled");

    // The reveal, for a few words of the table.
    for (int place = 1; place <= std::min(count, 3); ++place)
        PlayOn(Name(table, place));

    // The sort: the places in play in byte order, the same places, nothing else touched.
    Entries before = EntriesInPlay(table);
    PlaceTable sorted = table;
    SortPlaces(sorted.PlaceName, sorted.MarkerLeft, sorted.MarkerTop, 1, count);
    Entries after = EntriesInPlay(sorted);
    for (int k = 1; k < count; ++k)
        FUZZ_CHECK(!Before(after[k], after[k - 1]), "out of order at " + Number(k));
    std::sort(before.begin(), before.begin() + count);
    std::sort(after.begin(), after.begin() + count);
    FUZZ_CHECK(before == after, "the sort lost or changed a place");
    for (int place = count + 1; place <= kMaxPlaces; ++place)
        FUZZ_CHECK(std::memcmp(&sorted.PlaceName[place - 1], &table.PlaceName[place - 1], 16) == 0 &&
                       sorted.MarkerLeft[place - 1] == table.MarkerLeft[place - 1] &&
                       sorted.MarkerTop[place - 1] == table.MarkerTop[place - 1],
                   "place " + Number(place) + " beyond the count moved");

    // Save and Load again: the file holds the sorted table in its first 4804 bytes, keeps what
    // lies behind them, and loads back as it is.
    if (size >= sizeof(PlaceTable)) {
        file.Save(sorted);
        PlaceTable reloaded;
        std::memset(&reloaded, 0xA5, sizeof reloaded);
        file.Load(reloaded);
        FUZZ_CHECK(std::memcmp(&reloaded, &sorted, sizeof sorted) == 0, "Load after Save gave another table");
        const std::string bytes = ReadWholeFile(g_placeFile);
        FUZZ_CHECK(bytes.size() == size, "file length " + Number(long(bytes.size())));
        FUZZ_CHECK(std::memcmp(bytes.data(), &sorted, sizeof sorted) == 0, "the file is not the sorted table");
        FUZZ_CHECK(std::memcmp(bytes.data() + sizeof sorted, data + sizeof sorted, size - sizeof sorted) == 0,
                   "bytes behind the record changed");
    }
    file.Close();
    return 0;
}
