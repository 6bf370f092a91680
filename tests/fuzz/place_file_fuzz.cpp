// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as "plaatsen.dat", then the window's own path over them: start-up's
// open and Load, the list and the deck, three games with guesses, and "KLAAR" (sort, Save, Load).
// One window serves every input; the table is zeroed before each, as at a fresh start. The
// target works in a folder of its own, so corpus and input paths given to it must be absolute.
#include "tests/fuzz/fuzz_support.h"

#include "main_window/main_window.h"
#include "place_store/place_ordering.h"
#include "platform/code_page/text_code_page.h"
#include "platform/controls/error_handler.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/picture.h"
#include "platform/controls/timer.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <vector>

namespace {

TForm1* g_form;
std::string g_placeFile;
std::vector<std::string> g_errors;

// A place as the sort must keep it: the name's length and characters (nothing behind them) and
// the marker position; plain bytes, so the checks allocate nothing.
struct Place {
    std::array<std::uint8_t, 16> name{};
    std::int32_t left = 0;
    std::int32_t top = 0;
    auto operator<=>(const Place&) const = default;
};

std::string Number(int value) { return std::to_string(value); }

void CheckTableInRange(const PlaceTable& table)
{
    FUZZ_CHECK(table.PlaceCount >= 0 && table.PlaceCount <= kMaxPlaces, "count " + Number(table.PlaceCount));
    for (const NameSlot& slot : table.PlaceName)
        FUZZ_CHECK(slot.bytes[0] <= kMaxNameLength, "length byte " + Number(slot.bytes[0]));
}

void CheckListItem(const ListBox* list, int place)
{
    FUZZ_CHECK(ToWindows1252(list->ItemText(place - 1)) == PlaceNameText(g_form->Places(), place),
               "list item " + Number(place - 1));
}

// Every item (`step` 1), or every step-th item and the last one, shows its place's name.
void CheckListShowsTable(int step = 1)
{
    const ListBox* list = g_form->Parts().ListBox1;
    FUZZ_CHECK(list->ItemCount() == kMaxPlaces, "list items");
    for (int place = 1; place <= kMaxPlaces; place += step)
        CheckListItem(list, place);
    CheckListItem(list, kMaxPlaces);
}

void CheckDeckIsFull()
{
    const PlaceDeck& deck = g_form->Deck();
    FUZZ_CHECK(deck.DeckRemaining == g_form->Places().PlaceCount, "deck not reset");
    for (int k = 1; k <= deck.DeckRemaining; ++k)
        FUZZ_CHECK(deck.Deck[k - 1] == k, "deck entry " + Number(k));
}

// The key that makes `ch`, or -1 when no key does.
int KeyOf(char ch)
{
    const auto at = std::find(kKeyCharacters.begin(), kKeyCharacters.end(), ch);
    return at == kKeyCharacters.end() ? -1 : int(at - kKeyCharacters.begin());
}

void Guess(int key)
{
    const int missesBefore = g_form->State().WrongCount;
    RunHandler([key] { g_form->KeyClick(key); });
    const GameState& state = g_form->State();
    FUZZ_CHECK(state.WrongCount >= 0 && state.WrongCount <= kMostMisses, "misses " + Number(state.WrongCount));
    FUZZ_CHECK(state.WrongCount - missesBefore <= 1, "one click, more than one miss");
    FUZZ_CHECK(!g_form->Game().KeyCaptions[key]->Shown() || missesBefore == kMostMisses, "key still available");
    if (state.WrongCount == kMostMisses && missesBefore == kMostMisses - 1) // later ticks may hide it again
        FUZZ_CHECK(g_form->Game().Board.StagePictures[kStageCount - 1]->Shown(), "lost without the full drawing");
    if (g_form->Parts().Timer1->Enabled())
        RunHandler([] { g_form->Timer1Timer(); });
}

// A new game, then guesses: the word's own letters, or misses until the game is lost, or keys
// taken from the input. After a failed Load the deck is the one from before (as the program
// leaves it), so its places need not lie within the new count.
void PlayGame(int game, bool loaded, const unsigned char* data, std::size_t size)
{
    const int count = g_form->Places().PlaceCount;
    const GameState before = g_form->State();
    const int deckBefore = g_form->Deck().DeckRemaining;
    RunHandler([] { g_form->Image41Click(); });
    const GameState& state = g_form->State();
    const PlaceDeck& deck = g_form->Deck();
    const int highest = loaded ? count : kMaxPlaces;
    FUZZ_CHECK(deck.DeckRemaining >= 0 && deck.DeckRemaining <= highest, "deck left " + Number(deck.DeckRemaining));
    if (deckBefore == 0 && count == 0) {
        FUZZ_CHECK(state.CurrentPlace == before.CurrentPlace && state.CurrentWord == before.CurrentWord, "a game without places");
        return;
    }
    FUZZ_CHECK(state.CurrentPlace >= 1 && state.CurrentPlace <= highest, "drew place " + Number(state.CurrentPlace));
    FUZZ_CHECK(state.CurrentWord == PlaceNameText(g_form->Places(), state.CurrentPlace), "word is not the name");
    FUZZ_CHECK(state.WordLength == int(state.CurrentWord.size()) && state.WrongCount == 0, "new game state");
    const std::string word = state.CurrentWord;
    if (game == 0) {
        // Won when every slot shows its character: a key's once guessed, and "_" from the start
        // (an open slot's own caption), once some key has revealed anything at all.
        bool guessable = word.size() <= std::size_t(kSlotCount);
        std::set<int> keys;
        for (char ch : word) {
            guessable = guessable && (KeyOf(ch) >= 0 || ch == '_');
            if (KeyOf(ch) >= 0)
                keys.insert(KeyOf(ch));
        }
        guessable = guessable && !keys.empty();
        for (int key : keys)
            Guess(key);
        FUZZ_CHECK(g_form->State().WrongCount == 0, "a letter of the word was a miss");
        FUZZ_CHECK(g_form->Parts().Timer1->Enabled() == guessable, "win not seen, or seen without one");
    } else if (game == 1) {
        for (int key = 0; key < kKeyCount && g_form->State().WrongCount < kMostMisses; ++key)
            if (word.find(kKeyCharacters[key]) == std::string::npos)
                Guess(key);
    } else {
        for (std::size_t k = 0; k < std::min<std::size_t>(size, 40); ++k)
            Guess(data[(k * 97) % size] % kKeyCount);
    }
}

std::array<Place, kMaxPlaces> PlacesInPlay(const PlaceTable& table)
{
    std::array<Place, kMaxPlaces> places{};
    for (int place = 1; place <= table.PlaceCount; ++place) {
        const NameSlot& slot = PlaceNameOf(table, place);
        Place& entry = places[place - 1];
        std::memcpy(entry.name.data(), slot.bytes, 1 + slot.bytes[0]);
        entry.left = MarkerLeftOf(table, place);
        entry.top = MarkerTopOf(table, place);
    }
    return places;
}

// True when name slot `a` sorts before `b`: unsigned bytes, a prefix first.
bool SlotLess(const Place& a, const Place& b)
{
    return std::lexicographical_compare(a.name.begin() + 1, a.name.begin() + 1 + a.name[0], b.name.begin() + 1,
                                        b.name.begin() + 1 + b.name[0]);
}

// "KLAAR" with the editor's map file empty (an empty picture, so the map costs nothing).
void Klaar(const unsigned char* data, std::size_t size)
{
    PlaceTable expected;
    std::memcpy(&expected, &g_form->Places(), sizeof expected);
    SortPlaces(expected.PlaceName, expected.MarkerLeft, expected.MarkerTop, 1, expected.PlaceCount);
    auto before = PlacesInPlay(g_form->Places());
    g_errors.clear();
    RunHandler([] { g_form->Image44Click(); });
    FUZZ_CHECK(g_errors.empty(), "KLAAR failed: " + (g_errors.empty() ? "" : g_errors.front()));

    const PlaceTable& table = g_form->Places();
    FUZZ_CHECK(std::memcmp(&table, &expected, sizeof table) == 0, "table is not the sorted table");
    auto after = PlacesInPlay(table);
    const int count = table.PlaceCount;
    for (int k = 1; k < count; ++k)
        FUZZ_CHECK(!SlotLess(after[k], after[k - 1]), "out of order at " + Number(k));
    std::sort(before.begin(), before.begin() + count);
    std::sort(after.begin(), after.begin() + count);
    FUZZ_CHECK(before == after, "the sort lost or changed a place");

    const std::string file = ReadWholeFile(g_placeFile);
    FUZZ_CHECK(file.size() == std::max(size, sizeof(PlaceTable)), "file length " + Number(int(file.size())));
    FUZZ_CHECK(std::memcmp(file.data(), &expected, sizeof expected) == 0, "file is not the sorted table");
    if (size > sizeof(PlaceTable))
        FUZZ_CHECK(std::memcmp(file.data() + sizeof(PlaceTable), data + sizeof(PlaceTable), size - sizeof(PlaceTable)) == 0,
                   "bytes behind the record changed");
    CheckListShowsTable(7);
    CheckDeckIsFull();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartOffscreenApplication(argc, argv);
    const std::string folder = MakeScratchFolder();
    FUZZ_CHECK(::chdir(folder.c_str()) == 0, "chdir");
    g_placeFile = folder + "/" + kPlaceFileName;
    WriteWholeFile(folder + "/kaartnedzonderplaatsen.bmp", nullptr, 0);
    InstallErrorHandler([](const std::string& text) { g_errors.push_back(text); });
    g_form = new TForm1(kPlaceFileName, [] {}); // lives for the whole run, like the game's window
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    std::memset(&g_form->Places(), 0, sizeof(PlaceTable));
    WriteWholeFile(g_placeFile, data, size);
    g_errors.clear();
    RunHandler([] { g_form->FormCreate(); });
    FUZZ_CHECK(g_errors.empty(), "opening an existing file failed");
    RunHandler([] { g_form->FormActivate(); });

    PlaceTable fromFile;
    std::memset(&fromFile, 0, sizeof fromFile);
    std::memcpy(&fromFile, data, std::min(size, sizeof fromFile));
    KeepInRange(fromFile);
    FUZZ_CHECK(std::memcmp(&g_form->Places(), &fromFile, sizeof fromFile) == 0, "table is not what the file holds");
    CheckTableInRange(g_form->Places());
    if (size < sizeof(PlaceTable)) {
        FUZZ_CHECK(g_errors == std::vector<std::string>{"Read beyond end of file"}, "short file loaded");
    } else {
        FUZZ_CHECK(g_errors.empty(), "loading failed: " + (g_errors.empty() ? "" : g_errors.front()));
        CheckListShowsTable();
        CheckDeckIsFull();
    }

    std::set<int> drawn;
    for (int game = 0; game < 3; ++game) {
        PlayGame(game, size >= sizeof(PlaceTable), data, size);
        drawn.insert(g_form->State().CurrentPlace);
    }
    if (size >= sizeof(PlaceTable) && g_form->Places().PlaceCount >= 3)
        FUZZ_CHECK(drawn.size() == 3, "a place was drawn twice in one cycle");
    Klaar(data, size);
    QCoreApplication::sendPostedEvents(); // what the handlers posted, so nothing piles up
    return 0;
}
