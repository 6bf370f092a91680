// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard through the window: the game has no keys of its own, so a key changes a place only
// where the user has put the focus into a shown field, and the focus never stays on a hidden one.
// Also every press of any button on the map, the second of a double click included.
#include "tests/support/window_fixture.h"

#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/up_down.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>

namespace {

using Bytes = std::vector<unsigned char>;

const std::vector<FixturePlace> kPlaces = {{"ASSEN", 640, 210}, {"EDE", 700, 400}, {"ZWOLLE", 800, 300}};

enum class FocusIn { NameField, NumberField, List };

struct FocusCase {
    const char* name;
    FocusIn focus;
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

// What a user who never clicks a field could still change from the keyboard.
struct Snapshot {
    Bytes table;
    std::vector<QString> items;
    int number;
    QPoint marker;
    bool operator==(const Snapshot&) const = default;
};

class KeyboardFocus : public WindowTest {
protected:
    Snapshot Take()
    {
        Snapshot now{BytesOf(Form().Places()), {}, Parts().UpDown1->Position(), Parts().Image42->pos()};
        for (int k = 0; k < 200; ++k)
            now.items.push_back(Parts().ListBox1->ItemText(k));
        return now;
    }
    // Letters, arrows and every key that edits or moves in a field or a list; with the tab keys
    // too where no field is shown that Tab could reach.
    enum class Tabs { Left, Pressed };
    void PressEveryKindOfKey(Tabs tabs = Tabs::Pressed)
    {
        TypeText("QWERTY asdf");
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                            Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Return,
                            Qt::Key_Escape})
            PressKey(key);
        if (tabs == Tabs::Pressed) {
            PressKey(Qt::Key_Tab);
            PressKey(Qt::Key_Backtab);
        }
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_X, Qt::ControlModifier);
    }
};

class KeysAfterKlaar : public KeyboardFocus, public testing::WithParamInterface<FocusCase> {};

TEST_P(KeysAfterKlaar, ChangeNoNameNumberMarkerOrFile)
{
    StartWith(kPlaces);
    OpenEditor();
    Click(ListItem(1)); // EDE, place 2; the list now has the focus
    if (GetParam().focus == FocusIn::NameField)
        ClickOn(Parts().Edit3);
    if (GetParam().focus == FocusIn::NumberField)
        ClickOn(Parts().Edit6);
    ASSERT_NE(QApplication::focusWidget(), &Form());
    Klaar();
    const Bytes saved = m_folder.Read("plaatsen.dat");
    EXPECT_EQ(QApplication::focusWidget(), &Form()) << "the hidden field keeps no focus";

    ClickOn(Parts().Label39); // a game, played from the keyboard as hangman is elsewhere
    const Snapshot before = Take();
    PressEveryKindOfKey();
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(QApplication::focusWidget(), &Form());

    OpenEditor();
    EXPECT_EQ(Parts().Edit3->Text(), "EDE");
    Klaar();
    EXPECT_EQ(m_folder.Read("plaatsen.dat"), saved);
}

INSTANTIATE_TEST_SUITE_P(Focus, KeysAfterKlaar,
                         testing::Values(FocusCase{"NameField", FocusIn::NameField},
                                         FocusCase{"NumberField", FocusIn::NumberField},
                                         FocusCase{"List", FocusIn::List}),
                         [](const testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

// A message box over the open editor (here a missing map) takes the activation and gives it back:
// the focus comes back where the user had put it, and nowhere if they had put it nowhere.
TEST_F(KeyboardFocus, AfterTheWindowIsActiveAgainTheFocusIsWhereTheUserLeftIt)
{
    PrepareFolder(kPlaces);
    std::filesystem::remove(m_folder.Path("kaartnedplaatsen.bmp"));
    Start();
    OpenEditor();
    ASSERT_EQ(m_errors.Texts(), std::vector<std::string>{"Cannot open file kaartnedplaatsen.bmp."});
    Reactivate();
    const Snapshot untouched = Take();
    PressEveryKindOfKey(Tabs::Left); // Tab would put the focus into the name field, as it should
    EXPECT_EQ(Take(), untouched) << "typing reached a field that was never clicked";
    EXPECT_FALSE(Parts().Edit3->hasFocus());

    ClickOn(Parts().Edit3); // empty: the failed opening showed no place
    Reactivate();
    EXPECT_TRUE(Parts().Edit3->hasFocus());
    TypeText("s");
    EXPECT_EQ(PlaceNameText(Form().Places(), 1), "S");

    Click(ListItem(2));
    Reactivate();
    EXPECT_TRUE(Parts().ListBox1->hasFocus());
    PressKey(Qt::Key_Up);
    EXPECT_EQ(Parts().UpDown1->Position(), 2) << "the list still moves the selection";

    Klaar(); // hides the list with the focus in it
    Reactivate();
    EXPECT_EQ(QApplication::focusWidget(), &Form()) << "not the first field of the tab order";
}

// Records the kinds of mouse events that reach a control.
class MouseEvents : public QObject {
public:
    std::vector<std::pair<QEvent::Type, Qt::MouseButton>> seen;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            seen.emplace_back(event->type(), static_cast<QMouseEvent*>(event)->button());
        return false;
    }
};

// Two presses of `button` as the window system sends them, 10 ms apart: the second at `second`,
// within the double-click distance of the first.
void PressTwice(QWindow* window, Qt::MouseButton button, QPoint first, QPoint second)
{
    int& time = QTest::lastMouseTimestamp;
    for (QPoint at : {first, second}) {
        time += 10;
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), button, button, QEvent::MouseButtonPress,
                            Qt::NoModifier, time);
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::NoButton, button, QEvent::MouseButtonRelease,
                            Qt::NoModifier, time);
        QCoreApplication::processEvents();
    }
    time += QTest::mouseDoubleClickInterval; // the next press starts afresh
}

// A double click that starts on the marker and ends beside it on the map: the map gets only the
// second press, and places the place there whatever the button.
TEST_F(KeyboardFocus, TheSecondPressOfADoubleClickOfAnyButtonPlacesThePlace)
{
    StartWith(kPlaces);
    OpenEditor();
    MouseEvents events;
    Parts().Image1->installEventFilter(&events);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        events.seen.clear();
        const QPoint marker = Parts().Image42->pos();
        const QPoint second = marker + QPoint(13, 6); // 3 pixels right of the marker's last column
        PressTwice(Form().windowHandle(), button, marker + QPoint(10, 6), second);
        ASSERT_EQ(events.seen, (std::vector{std::pair(QEvent::MouseButtonDblClick, button)}))
            << "the map should get the second press of a double click, of button " << button;
        EXPECT_EQ(MarkerLeftOf(Form().Places(), 1), second.x() - 408 + 403) << "button " << button;
        EXPECT_EQ(MarkerTopOf(Form().Places(), 1), second.y() - 6) << "button " << button;
    }
}

} // namespace
