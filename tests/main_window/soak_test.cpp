// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: the real window, with the starter places or a short list, driven by a seeded random
// stream of what a restless user does (presses anywhere, double clicks, right presses, drags, the three-click
// gesture, typing, the spinner, the list, the buttons, keys), with timers ticking through the
// event loop. After every event the game's and the file's invariants must hold.
// A run of the default length must have opened the editor, won a game and lost one.
// VENDRIMO_SOAK_EVENTS sets the number of events (10,000 by default), VENDRIMO_SOAK_SEED the seed.
#include "tests/support/window_fixture.h"

#include "game/board.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/timer.h"
#include "platform/controls/up_down.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <tuple>

namespace {

enum class Kind {
    Press, RightPress, DoubleClick, Drag, Gesture, Aanpassen, Opnieuw, Key, Klaar, Stoppen,
    TypeName, Spinner, ListClick, Keys, Paste, Wait, RightGuess, TypeLetters, WholeGame,
};

struct KindWeight {
    Kind kind;
    const char* name;
    int weight;
};

// How often each event comes, out of the sum of the weights.
const KindWeight kKinds[] = {
    {Kind::Press, "press anywhere", 18},
    {Kind::RightPress, "right press", 4},
    {Kind::DoubleClick, "double click", 4},
    {Kind::Drag, "drag", 3},
    {Kind::Gesture, "three map clicks", 5},
    {Kind::Aanpassen, "AANPASSEN", 4},
    {Kind::Opnieuw, "OPNIEUW", 2},
    {Kind::Key, "on-screen key", 12},
    {Kind::RightGuess, "key of the word", 12},
    {Kind::WholeGame, "a new game won or lost at once", 1},
    {Kind::Klaar, "KLAAR", 4},
    {Kind::Stoppen, "STOPPEN", 1},
    {Kind::TypeName, "typing a name", 8},
    {Kind::Spinner, "spinner arrow", 9},
    {Kind::ListClick, "list click", 7},
    {Kind::Keys, "keyboard keys", 5},
    {Kind::TypeLetters, "letters typed at the game", 4},
    {Kind::Paste, "paste", 1},
    {Kind::Wait, "wait", 1},
};

// Characters a user might type: plain ASCII, capitals and small letters with accents, and some
// that Windows-1252 does not have (a character beyond 16 bits included).
const QString kAccented = QString::fromUtf8("ÉÈËÖÜÏÂÇÑéëöüïçñßÿŸŠŽ€");
const QString kForeign = QString::fromUtf8("ŁŐΩЖ中ı😀");

// The default number of events: enough to open the editor, win and lose whatever the seed.
constexpr int kFullRun = 10000;

int Env(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

class Soak : public WindowTest {
protected:
    std::mt19937 m_random;
    int m_menus = 0;
    int m_menuChoices = 0;
    // The place file, read after every event through one stream opened once: under Wine each
    // close of a file that a lock is held on keeps a descriptor in Wine's server until the lock
    // goes, and the window holds its in-use mark on the list for its whole life, so ten
    // thousand opens would use them all up.
    std::ifstream m_placeFile;

    std::vector<unsigned char> PlaceFileBytes()
    {
        if (!m_placeFile.is_open())
            m_placeFile.open(m_folder.Path("plaatsen.dat"), std::ios::binary);
        m_placeFile.clear();
        m_placeFile.seekg(0);
        return {std::istreambuf_iterator<char>(m_placeFile), std::istreambuf_iterator<char>()};
    }

    // A right press on an edit field opens its context menu, which waits for the user: the user
    // then picks one of its entries or dismisses it.
    void AnswerMenus(QTimer& timer)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            ++m_menus;
            if (auto* menu = qobject_cast<QMenu*>(popup); menu && OneIn(2)) {
                QList<QAction*> choices;
                for (QAction* action : menu->actions())
                    if (action->isEnabled() && !action->isSeparator() && !action->menu())
                        choices.append(action);
                if (!choices.isEmpty()) {
                    ++m_menuChoices;
                    QAction* choice = choices.at(Below(int(choices.size())));
                    popup->close();
                    choice->trigger();
                    return;
                }
            }
            popup->close();
        });
        timer.start();
    }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool OneIn(int n) { return Below(n) == 0; }
    QPoint Anywhere() { return {Below(1015), Below(711)}; }
    QPoint Within(const QWidget* control)
    {
        const QPoint corner = control->mapTo(&Form(), QPoint(0, 0));
        return corner + QPoint(Below(control->width()), Below(control->height()));
    }
    QPoint OnMap() { return {408 + Below(601), 6 + Below(699)}; }

    const KindWeight& NextKind()
    {
        int total = 0;
        for (const KindWeight& k : kKinds)
            total += k.weight;
        int pick = Below(total);
        for (const KindWeight& k : kKinds) {
            if (pick < k.weight)
                return k;
            pick -= k.weight;
        }
        return kKinds[0];
    }

    QString RandomText()
    {
        QString text;
        if (OneIn(2)) { // a place name as a user types it, small or capital letters, the odd space
            for (int k = 1 + Below(12); k > 0; --k)
                text += OneIn(8) ? QChar(' ') : QChar((OneIn(2) ? 'a' : 'A') + Below(26));
            return text;
        }
        const int length = OneIn(4) ? 20 : Below(17);
        for (int k = 0; k < length; ++k) {
            switch (Below(6)) {
            case 0: text += kAccented.at(Below(int(kAccented.size()))); break;
            case 1: text += OneIn(2) ? QString(QChar(' ')) : QString(QChar('a' + Below(26))); break;
            case 2: {
                const int at = Below(int(kForeign.size()));
                text += kForeign.at(at).isSurrogate() ? QString::fromUtf8("😀") : QString(kForeign.at(at));
                break;
            }
            default: text += QChar(32 + Below(95)); break;
            }
        }
        return text;
    }

    // Sends text as the keyboard would: to the window, which hands it to whatever has the focus.
    void Type(const QString& text)
    {
        for (qsizetype k = 0; k < text.size(); ++k) {
            QString ch = text.mid(k, 1);
            if (text.at(k).isHighSurrogate() && k + 1 < text.size())
                ch = text.mid(k++, 2);
            QTest::sendKeyEvent(QTest::Click, Form().windowHandle(), Qt::Key_unknown, ch, Qt::NoModifier);
        }
    }

    void PressKeys()
    {
        static const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Tab,
                                       Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace,
                                       Qt::Key_Delete, Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown,
                                       Qt::Key_Space,  Qt::Key_F4,     Qt::Key_A,      Qt::Key_Z,      Qt::Key_E,
                                       Qt::Key_N};
        for (int k = 1 + Below(3); k > 0; --k) {
            const Qt::Key key = keys[Below(std::size(keys))];
            const Qt::KeyboardModifiers modifiers =
                OneIn(4) ? Qt::ControlModifier : (OneIn(6) ? Qt::AltModifier : (OneIn(6) ? Qt::ShiftModifier : Qt::NoModifier));
            PressKey(key, modifiers);
        }
    }

    // A new game, spelled out at once by one who knows the place, or lost at once.
    void WholeGame()
    {
        if (Form().Places().PlaceCount == 0)
            return PutPlacesBackInPlay();
        const bool win = OneIn(2);
        auto spelled = [](const std::string& word) {
            return !word.empty() &&
                   std::all_of(word.begin(), word.end(), [](char ch) { return ch == ' ' || (ch >= 'A' && ch <= 'Z'); });
        };
        for (int tries = 0; tries < 4; ++tries) { // a place they cannot spell is skipped
            Click(MiddleOf(Parts().Label39));
            if (!win || spelled(Form().State().CurrentWord))
                break;
        }
        const std::string word = Form().State().CurrentWord;
        for (const char ch : std::string("QWERTYUIOPASDFGHJKLZXCVBNM "))
            if ((word.find(ch) != std::string::npos) == win && Form().State().WrongCount < 13)
                Click(KeyPoint(ch));
        if (Parts().Timer1->Enabled() && !OneIn(3))
            QTest::qWait(110); // the player looks for the banner
    }

    // No game starts once a blank first row has left no place in play (a new place's first
    // position counts the rows down to the first blank one). The user puts places back as the
    // editor allows: a name in row 1, then a first position for the next place without one. The
    // editor stays open, so that "KLAAR" comes as an event of its own.
    void PutPlacesBackInPlay()
    {
        const Controls& c = Parts();
        if (!c.Panel16->Shown()) {
            for (int k = 0; k < 3; ++k)
                Click({408 + 40 + 120 * k, 6 + 300});
            Click(MiddleOf(c.Label45));
            if (!c.Panel16->Shown())
                return; // the marker took a click; another time
        }
        auto place = [&c] { return c.UpDown1->Position(); };
        const QPoint up = c.UpDown1->mapTo(&Form(), QPoint(8, 8));
        const QPoint down = c.UpDown1->mapTo(&Form(), QPoint(8, 28));
        auto name = [this, &c](const char* text) {
            Click(MiddleOf(c.Edit3));
            PressKey(Qt::Key_A, Qt::ControlModifier);
            Type(QString::fromLatin1(text));
        };
        for (int k = 0; k < 400 && place() > 1; ++k)
            Click(up);
        name("ASSEN");
        for (int k = 0; k < 400 && place() < 200 && Form().Places().MarkerLeft[place() - 1] != 0; ++k)
            Click(down);
        if (Form().Places().MarkerLeft[place() - 1] != 0)
            return;
        name("EDE");
        Press(::OnMap(300, 300));
    }

    void Run(Kind kind)
    {
        const Controls& c = Parts();
        QWindow* window = Form().windowHandle();
        switch (kind) {
        case Kind::Press: Click(Anywhere()); break;
        case Kind::RightPress: Press(Anywhere(), OneIn(2) ? Qt::RightButton : Qt::MiddleButton); break;
        case Kind::DoubleClick: DoubleClick(OneIn(2) ? Anywhere() : OnMap()); break;
        case Kind::Drag: {
            const QPoint from = Anywhere();
            const QPoint to = OneIn(2) ? Anywhere() : from + QPoint(Below(21) - 10, Below(21) - 10);
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(window, (from + to) / 2);
            QTest::mouseMove(window, to);
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
            break;
        }
        case Kind::Gesture:
            for (int k = 0; k < 3; ++k)
                Click({408 + 40 + 120 * k + Below(100), 6 + 60 + Below(600)});
            break;
        case Kind::Aanpassen: Click(Within(c.Image43)); break;
        case Kind::Opnieuw: Click(OneIn(2) ? Within(c.Image41) : MiddleOf(c.Label39)); break;
        case Kind::Key: Click(KeyPoint(kKeyCharacters[Below(kKeyCount)])); break;
        case Kind::RightGuess: { // a user who knows the place: one of its letters, or a space
            const std::string& word = Form().State().CurrentWord;
            const char ch = word.empty() ? ' ' : word[std::size_t(Below(int(word.size())))];
            const bool onKeyboard = ch == ' ' || (ch >= 'A' && ch <= 'Z');
            Click(KeyPoint(onKeyboard ? ch : 'Q'));
            break;
        }
        case Kind::WholeGame: WholeGame(); break;
        case Kind::Klaar: Click(OneIn(2) ? Within(c.Image44) : MiddleOf(c.Label51)); break;
        case Kind::Stoppen: Click(MiddleOf(c.Label41)); break;
        case Kind::TypeName:
            Click(Within(c.Edit3));
            if (OneIn(2))
                PressKey(Qt::Key_A, Qt::ControlModifier);
            Type(RandomText());
            break;
        case Kind::Spinner: {
            const QPoint arrow = c.UpDown1->mapTo(&Form(), QPoint(8, OneIn(2) ? 8 : 28));
            if (!OneIn(30)) {
                Click(arrow);
                break;
            }
            // Held down: the step repeats after 400 ms, then every 100 ms.
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, arrow);
            QTest::qWait(420 + Below(200));
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, arrow);
            break;
        }
        case Kind::ListClick: Click(Within(c.ListBox1)); break;
        case Kind::Keys: PressKeys(); break;
        case Kind::TypeLetters: { // a hangman player on the physical keyboard, wherever the focus is
            QString letters;
            for (int k = 1 + Below(4); k > 0; --k)
                letters += OneIn(8) ? QChar(' ') : QChar('A' + Below(26));
            Type(letters);
            break;
        }
        case Kind::Paste:
            QApplication::clipboard()->setText(RandomText());
            Click(Within(c.Edit3));
            PressKey(Qt::Key_V, Qt::ControlModifier);
            break;
        case Kind::Wait: QTest::qWait(10 + Below(140)); break;
        }
        QCoreApplication::processEvents(); // most of the time no wait at all: timers tick as time passes
    }

    // What the editor works on: the table in memory and the list.
    std::pair<std::vector<unsigned char>, std::vector<QString>> EditorData()
    {
        std::vector<QString> items;
        for (int k = 0; k < 200; ++k)
            items.push_back(Parts().ListBox1->ItemText(k));
        return {BytesOf(Form().Places()), items};
    }

    // What must hold after every event; empty when it does.
    std::string Broken(bool editorWasOpen, const std::vector<unsigned char>& fileBefore, std::size_t errorsBefore,
                       const std::pair<std::vector<unsigned char>, std::vector<QString>>& editorDataBefore)
    {
        const GameState& state = Form().State();
        const PlaceTable& table = Form().Places();
        const PlaceDeck& deck = Form().Deck();
        if (state.WrongCount < 0 || state.WrongCount > 13)
            return "WrongCount " + std::to_string(state.WrongCount);
        if (table.PlaceCount < 0 || table.PlaceCount > 200)
            return "PlaceCount " + std::to_string(table.PlaceCount);
        // The editor may lower PlaceCount (a blank row above a newly placed place); the deck
        // follows at "KLAAR", and no game can start while the editor covers "OPNIEUW".
        const int deckLimit = Parts().Panel16->Shown() ? 200 : table.PlaceCount;
        if (deck.DeckRemaining < 0 || deck.DeckRemaining > deckLimit)
            return "DeckRemaining " + std::to_string(deck.DeckRemaining) + " of " + std::to_string(table.PlaceCount);
        for (int k = 0; k < 200; ++k)
            if (table.PlaceName[k].bytes[0] > 15)
                return "name length byte of place " + std::to_string(k + 1);
        const std::vector<unsigned char> file = PlaceFileBytes();
        if (file.size() != sizeof(PlaceTable))
            return "file of " + std::to_string(file.size()) + " bytes";
        const PlaceTable stored = TableFromBytes(file);
        if (stored.PlaceCount < 0 || stored.PlaceCount > 200)
            return "file's PlaceCount " + std::to_string(stored.PlaceCount);
        for (const NameSlot& slot : stored.PlaceName)
            if (slot.bytes[0] > 15)
                return "a name length byte in the file";
        const bool klaarRan = editorWasOpen && !Parts().Panel16->Shown(); // its first step hides the editor
        // With the editor closed (the keys go on to the window), only "KLAAR" changes the places.
        if (!editorWasOpen && !Parts().Panel16->Shown() && EditorData() != editorDataBefore)
            return "the table or the list changed while the editor was closed";
        if (file != fileBefore && !klaarRan)
            return "the file changed without KLAAR";
        if (klaarRan) {
            if (m_errors.Texts().size() != errorsBefore)
                return "KLAAR failed: " + m_errors.Texts().back();
            if (const std::string broken = SavedBroken(TableFromBytes(editorDataBefore.first), stored); !broken.empty())
                return "after KLAAR " + broken;
        }
        return BoardBroken();
    }

    static std::string NameIn(const NameSlot& slot)
    {
        return std::string(reinterpret_cast<const char*>(slot.bytes + 1), slot.bytes[0]);
    }

    // What "KLAAR" saved of the table it found: the places in play in byte order of their names,
    // each with its own marker, and every entry past them as it was; empty when it holds.
    static std::string SavedBroken(const PlaceTable& before, const PlaceTable& saved)
    {
        if (saved.PlaceCount != before.PlaceCount)
            return "the count is " + std::to_string(saved.PlaceCount) + ", not " + std::to_string(before.PlaceCount);
        using Place = std::tuple<std::string, std::int32_t, std::int32_t>;
        std::vector<Place> inPlay;
        std::vector<Place> stored;
        for (int k = 0; k < before.PlaceCount; ++k) {
            inPlay.emplace_back(NameIn(before.PlaceName[k]), before.MarkerLeft[k], before.MarkerTop[k]);
            stored.emplace_back(NameIn(saved.PlaceName[k]), saved.MarkerLeft[k], saved.MarkerTop[k]);
            if (k > 0 && std::get<0>(stored[k]) < std::get<0>(stored[k - 1])) // std::string: unsigned bytes
                return "place " + std::to_string(k + 1) + " sorts before the one above it";
        }
        std::sort(inPlay.begin(), inPlay.end());
        std::sort(stored.begin(), stored.end());
        if (stored != inPlay)
            return "the file does not hold the places that were in play, with their markers";
        for (int k = before.PlaceCount; k < kMaxPlaces; ++k)
            if (std::memcmp(&saved.PlaceName[k], &before.PlaceName[k], sizeof(NameSlot)) != 0 ||
                saved.MarkerLeft[k] != before.MarkerLeft[k] || saved.MarkerTop[k] != before.MarkerTop[k])
                return "entry " + std::to_string(k + 1) + " past the count changed";
        return {};
    }

    // The board against the game: the slots show exactly the guessed characters (all of them once
    // the game is lost), the stages and the counter the misses, and the banner only a found word.
    // A character is guessed once its key is used, that is once the key's caption is hidden.
    std::string BoardBroken()
    {
        const GameState& state = Form().State();
        const GameControls& game = Form().Game();
        const BoardControls& board = game.Board;
        const bool started = board.MissCounter->Shown(); // shown by the first game, never hidden
        const std::string& word = state.CurrentWord;
        const int misses = state.WrongCount;
        std::array<bool, 256> used{};
        for (const Label* caption : game.KeyCaptions)
            used[caption->Caption() == "Spatie" ? ' ' : caption->Caption().at(0).unicode() & 0xFF] = !caption->Shown();
        auto guessed = [&used](char ch) { return used[static_cast<unsigned char>(ch)]; };
        const bool lost = started && misses == 13;
        // The word is found when every slot shows its character: an underscore in a name, which
        // no key makes, shows as its open slot does.
        bool found = started && !word.empty();
        for (const char ch : word)
            found = found && (guessed(ch) || ch == '_');

        if (started && state.WordLength != int(word.size()))
            return "WordLength " + std::to_string(state.WordLength) + " for " + word;
        for (int k = 0; k < kSlotCount; ++k) {
            const bool inWord = started && k < int(word.size());
            if (board.SlotPanels[k]->Shown() != inWord)
                return "slot " + std::to_string(k + 1) + (inWord ? " hidden" : " shown") + " for \"" + word + "\"";
            if (!inWord)
                continue;
            const auto ch = static_cast<unsigned char>(word[std::size_t(k)]);
            const QString caption = board.SlotLabels[k]->Caption();
            // Windows-1252 is Latin-1 but for 0x80..0x9F; any one character other than "_" will do there.
            const bool shows = ch >= 0x80 && ch < 0xA0 ? caption.size() == 1 && caption != "_" : caption == QChar(char16_t(ch));
            if (lost || guessed(char(ch)) ? !shows : caption != "_")
                return "slot " + std::to_string(k + 1) + " shows \"" + caption.toStdString() + "\" in \"" + word + "\"";
        }

        for (int s = 1; s <= kStageCount; ++s) {
            const bool shown = board.StagePictures[std::size_t(s - 1)]->Shown();
            // Before the first game the whole drawing stands, until a thirteenth miss shows the
            // solution there too. The banner's ticks hide every stage, so once the word is found a
            // stage may be hidden, but none beyond the misses shows.
            const bool expected = misses == 13 ? s == 13 : !started || s <= misses;
            if (found && !expected && shown)
                return "stage " + std::to_string(s) + " shown after " + std::to_string(misses) + " misses, word found";
            if (!found && shown != expected)
                return "stage " + std::to_string(s) + (shown ? " shown" : " hidden") + " after " + std::to_string(misses) +
                       " misses";
        }
        if (started) {
            const QString caption = lost ? QString("X") : QString::number(misses + 1);
            const QColor colour = misses <= 3 ? QColor(0, 255, 0)
                                  : misses <= 6 ? QColor(0, 255, 255)
                                  : misses <= 9 ? QColor(255, 255, 0)
                                                : QColor(255, 0, 0);
            if (board.MissCounter->Caption() != caption || board.MissCounter->TextColour() != colour)
                return "the counter shows " + board.MissCounter->Caption().toStdString() + " in " +
                       board.MissCounter->TextColour().name().toStdString() + " after " + std::to_string(misses) + " misses";
        }
        if (!found && (game.BannerTimer->Enabled() || game.Banners[0]->Shown() || game.Banners[1]->Shown()))
            return "the banner or its timer for \"" + word + "\", not found";
        return {};
    }
};

} // namespace

TEST_F(Soak, ARestlessUserBreaksNoInvariant)
{
    const int events = Env("VENDRIMO_SOAK_EVENTS", kFullRun);
    const auto seed = static_cast<unsigned>(Env("VENDRIMO_SOAK_SEED", int(std::random_device{}() & 0x7FFFFFFF)));
    m_random.seed(seed);
    SCOPED_TRACE("VENDRIMO_SOAK_SEED=" + std::to_string(seed));
    // Even seeds play the starter list; odd ones a short list with a blank row, where the editor
    // soon reaches new places and the deck cycles quickly.
    const bool starter = seed % 2 == 0;
    if (starter) {
        PrepareFolder(std::nullopt);
        std::filesystem::copy_file(std::string(VENDRIMO_ASSETS_DIR) + "/plaatsen.dat", m_folder.Path("plaatsen.dat"));
    } else {
        PrepareFolder(std::vector<FixturePlace>{{"EDE", 700, 400}, {"DEN HAAG", 460, 380}, {"ASSEN", 850, 150},
                                                {"ZWOLLE", 800, 300}, {"", 0, 0}, {"ELST", 760, 420}},
                      4);
    }
    Start();
    QTimer menuAnswer;
    AnswerMenus(menuAnswer);

    std::map<std::string, int> eventsByKind;
    std::deque<std::string> recent; // the last events, to tell what led to a failure
    std::vector<unsigned char> file = PlaceFileBytes();
    const auto started = std::chrono::steady_clock::now();
    int klaarSaves = 0;
    std::map<std::string, int> reached;
    bool wasWon = false;
    bool wasComplete = false;
    bool wasLost = false;
    int placeCount = Form().Places().PlaceCount;
    for (int k = 0; k < events; ++k) {
        const KindWeight& next = NextKind();
        const Kind kind = next.kind;
        const char* name = next.name;
        const bool editorWasOpen = Parts().Panel16->Shown();
        const std::size_t errorsBefore = m_errors.Texts().size();
        const auto editorDataBefore = EditorData();
        Run(kind);
        ++eventsByKind[name];
        recent.push_back(std::to_string(k) + " " + name);
        if (recent.size() > 12)
            recent.pop_front();
        const std::string broken = Broken(editorWasOpen, file, errorsBefore, editorDataBefore);
        if (!broken.empty()) {
            std::string history;
            for (const std::string& event : recent)
                history += "\n  " + event;
            FAIL() << broken << " after event " << k << ", seed " << seed << "; the last events:" << history;
        }
        const auto now = PlaceFileBytes();
        klaarSaves += now != file;
        file = now;
        // How far the stream got into the game, counted as each state begins.
        const bool editorOpen = Parts().Panel16->Shown();
        const bool won = Parts().Label55->Shown();
        const bool complete = Parts().Timer1->Enabled();
        reached["words completed"] += complete && !wasComplete;
        wasComplete = complete;
        const bool lost = Parts().Label56->Shown() && Form().State().WrongCount == 13; // a game, not keys before one
        reached["editor opened"] += editorOpen && !editorWasOpen;
        reached["banner shown"] += won && !wasWon;
        reached["games lost"] += lost && !wasLost;
        reached["place count changed"] += Form().Places().PlaceCount != placeCount;
        wasWon = won;
        wasLost = lost;
        placeCount = Form().Places().PlaceCount;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::map<std::string, int> errorsByText;
    for (const std::string& text : m_errors.Texts())
        ++errorsByText[text];
    std::cout << "soak: " << events << " events in " << seconds << " s, seed " << seed << " ("
              << (starter ? "starter list" : "short list") << "), " << klaarSaves
              << " saves that changed the file, " << m_menus << " context menus (" << m_menuChoices
              << " entries chosen), STOPPEN " << (ShutDownRequested() ? "pressed" : "not pressed") << "\n";
    for (const auto& [kind, count] : eventsByKind)
        std::cout << "  " << kind << ": " << count << "\n";
    for (const auto& [state, count] : reached)
        std::cout << "  " << state << ": " << count << "\n";
    for (const auto& [text, count] : errorsByText)
        std::cout << "  error \"" << text << "\": " << count << "\n";
    // Only a close after "STOPPEN" has closed the file can fail here (the window goes on running).
    for (const auto& [text, count] : errorsByText)
        EXPECT_EQ(text, "I/O error 103.") << count << " times, seed " << seed;
    // A run of the default length or longer gets to every part of the game.
    if (events >= kFullRun) {
        for (const char* state : {"editor opened", "banner shown", "games lost"})
            EXPECT_GT(reached[state], 0) << state << ", seed " << seed;
    }
}
