// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: the real window, with the starter places or a short list, driven by a seeded random
// stream of what a restless user does (presses anywhere, double clicks, right presses, drags, the three-click
// gesture, typing, the spinner, the list, the buttons, keys), with timers ticking through the
// event loop. After every event the game's and the file's invariants must hold.
// VENDRIMO_SOAK_EVENTS sets the number of events (10,000 by default), VENDRIMO_SOAK_SEED the seed.
#include "tests/support/window_fixture.h"

#include "platform/edit.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "platform/up_down.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>

namespace {

enum class Kind {
    Press, RightPress, DoubleClick, Drag, Gesture, Aanpassen, Opnieuw, Key, Klaar, Stoppen,
    TypeName, Spinner, ListClick, Keys, Paste, Wait, RightGuess, TypeLetters,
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
        const int length = OneIn(4) ? 20 : Below(17);
        QString text;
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
        const std::vector<unsigned char> file = m_folder.Read("plaatsen.dat");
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
        if (klaarRan && m_errors.Texts().size() == errorsBefore && file != BytesOf(table))
            return "after KLAAR the file is not the table";
        return {};
    }
};

} // namespace

TEST_F(Soak, ARestlessUserBreaksNoInvariant)
{
    const int events = Env("VENDRIMO_SOAK_EVENTS", 10000);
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
    std::vector<unsigned char> file = m_folder.Read("plaatsen.dat");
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
        const auto now = m_folder.Read("plaatsen.dat");
        klaarSaves += now != file;
        file = now;
        // How far the stream got into the game, counted as each state begins.
        const bool editorOpen = Parts().Panel16->Shown();
        const bool won = Parts().Label55->Shown();
        const bool complete = Parts().Timer1->Enabled();
        reached["words completed"] += complete && !wasComplete;
        wasComplete = complete;
        const bool lost = Form().State().WrongCount == 13;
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
}
