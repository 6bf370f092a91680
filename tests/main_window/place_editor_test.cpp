// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden place editor through the window: the gesture, choosing, naming and placing places,
// and "KLAAR" with what it leaves in the table, the list, the deck and the file.
#include "tests/support/window_fixture.h"

#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/timer.h"
#include "platform/controls/up_down.h"
#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"

#include <QElapsedTimer>
#include <QTest>
#include <cerrno>
#include <filesystem>

namespace {

class PlaceEditor : public WindowTest {
protected:
    // Yields the three counted map clicks that bring up Image43, and leaves the editor closed.
    void ThreeMapClicks()
    {
        // The clicks lie 25 pixels apart because two presses on one spot could pass for a double
        // click, which counts once and would leave the count short of three.
        for (int k = 0; k < 3; ++k)
            Click(OnMap(300 + 25 * k, 380));
    }
    // Both arrow points are given in the spinner's own coordinates and mapped to the window's, so
    // they follow the spinner if it moves. Y 8 hits the upper arrow and y 28 the lower.
    QPoint UpArrow() { return Parts().UpDown1->mapTo(&Form(), QPoint(8, 8)); }
    // The lower arrow raises the position: one click takes the editor from place 1 to place 2.
    QPoint DownArrow() { return Parts().UpDown1->mapTo(&Form(), QPoint(8, 28)); }
    // Puts the focus into the name field as a player does, selects all of it, and types.
    void TypeName(const QString& text)
    {
        ClickOn(Parts().Edit3);
        // With everything selected, the first typed character replaces the old name. An empty text
        // types nothing, so the old name stays, selected, until the caller deletes it.
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeText(text);
    }
    // This is the live table in memory, which changes as the editor works. What was saved has to
    // be read from plaatsen.dat through TableFromBytes.
    const PlaceTable& Table() { return Form().Places(); }
};

} // namespace

// The time is measured from the first click. The fourth click shows that further clicks do not
// hide the button again.
TEST_F(PlaceEditor, ThreeClicksShowTheButtonUntilTwoAndAHalfSecondsAfterTheFirst)
{
    StartWith({{"EDE"}});
    Click(OnMap(300, 380));
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    Wait(1500); // the clicks that follow find the timer running, and do not restart it
    Click(OnMap(330, 380));
    EXPECT_FALSE(Parts().Image43->Shown());
    Click(OnMap(360, 380));
    EXPECT_TRUE(Parts().Image43->Shown());
    EXPECT_TRUE(Parts().Label45->Shown());
    Click(OnMap(390, 380));
    EXPECT_TRUE(Parts().Image43->Shown());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Parts().Image43->Shown(); }, 4000));
    // The bounds tell the two possible timers apart: one started by the first click ends at about
    // 2500 ms, while one restarted by the click after the 1500 ms wait could not end before 4000.
    // The lower bound leaves 100 ms for timer inaccuracy.
    EXPECT_GE(sinceFirst.elapsed(), 2400);
    EXPECT_LT(sinceFirst.elapsed(), 3400) << "gone 2.5 s after the last click, not the first";
    EXPECT_FALSE(Parts().Label45->Shown());
    EXPECT_EQ(Form().State().MapClickCount, 0);
    EXPECT_FALSE(Parts().Timer2->Enabled()) << "the tick disables its timer";
}

TEST_F(PlaceEditor, ClicksSpreadOverMoreThanTheTimerDoNotShowTheButton)
{
    StartWith({{"EDE"}});
    Click(OnMap(300, 380));
    Click(OnMap(330, 380));
    // Three seconds is longer than the timer's 2.5, so its tick has set the count of two back to
    // zero and the next click counts as the first of a new series.
    Wait(3000);
    Click(OnMap(360, 380));
    EXPECT_FALSE(Parts().Image43->Shown());
    EXPECT_EQ(Form().State().MapClickCount, 1);
}

// The double click gives one count and the marker, which lies over the map, takes the last click
// for itself, so the count ends at 1 where three presses or more were made.
TEST_F(PlaceEditor, ADoubleClickAndAClickOnTheMarkerAreNotThreeClicks)
{
    StartWith({{"EDE"}});
    DoubleClick(OnMap(300, 380));
    ClickOn(Parts().Image42);
    EXPECT_EQ(Form().State().MapClickCount, 1);
    EXPECT_FALSE(Parts().Image43->Shown());
}

TEST_F(PlaceEditor, OpeningShowsTheSelectedPlaceEndsTheBannerAndTakesNoFocus)
{
    StartWith({{"ASSEN", 640, 210}, {"EDE", 700, 400}});
    ClickOn(Parts().Label39);
    // Either place may have been drawn, so the word is read from the state. Winning sets the
    // banner going, which gives the opening editor something to stop.
    ClickKeys(Form().State().CurrentWord); // a game won
    ASSERT_TRUE(QTest::qWaitFor([this] { return Parts().Label55->Shown(); }, 1000));
    OpenEditor();
    EXPECT_EQ(Parts().Edit6->Text(), "1");
    EXPECT_EQ(Parts().Edit3->Text(), "ASSEN");
    EXPECT_EQ(Parts().Image42->pos(), QPoint(640, 210));
    EXPECT_FALSE(Parts().Image43->Shown());
    EXPECT_FALSE(Parts().Timer2->Enabled());
    EXPECT_EQ(Form().State().MapClickCount, 0);
    EXPECT_FALSE(Parts().Timer1->Enabled());
    // The labels could be hidden at this moment merely because the banner blinks; waiting shows
    // that they stay hidden.
    Wait(250); // no tick brings the banner back
    EXPECT_FALSE(Parts().Label40->Shown());
    EXPECT_FALSE(Parts().Label55->Shown());
    EXPECT_FALSE(Parts().Edit3->hasFocus());
    // Tab moves through the name, the number and the list.
    ClickOn(Parts().Edit3);
    EXPECT_TRUE(Parts().Edit3->hasFocus());
    PressKey(Qt::Key_Tab);
    EXPECT_TRUE(Parts().Edit6->hasFocus());
    PressKey(Qt::Key_Tab);
    EXPECT_TRUE(Parts().ListBox1->hasFocus());
    PressKey(Qt::Key_Tab);
    EXPECT_TRUE(Parts().Edit3->hasFocus()) << "the spinner takes no focus by Tab";
}

// A table with no places still opens on row 1. The row comes into play once it has both a name and
// a position, which takes PlaceCount from 0 to 1.
TEST_F(PlaceEditor, AFreshTableGetsItsFirstPlace)
{
    StartWith({});
    OpenEditor();
    TypeName("assen");
    EXPECT_EQ(Parts().Edit3->Text(), "ASSEN");
    Press(OnMap(120, 300));
    // The marker's centre goes where the press was, and its left edge lies 5 pixels before that:
    // map x 120 is window x 408 + 120 = 528, and 528 - 5 = 523. Vertically the map's offset of 6
    // and the marker's 6 cancel out, so y stays 300.
    EXPECT_EQ(MarkerLeftOf(Table(), 1), 523);
    EXPECT_EQ(MarkerTopOf(Table(), 1), 300);
    EXPECT_EQ(Table().PlaceCount, 1);
    EXPECT_EQ(Parts().Image42->pos(), QPoint(523, 300));
    EXPECT_EQ(PlaceNameText(Table(), 1), "ASSEN");
}

// The count covers the unbroken run of named rows from the top. Row 4 is blank, so naming and
// placing row 5 leaves the count at 3, though both are stored.
TEST_F(PlaceEditor, APlaceBelowABlankRowStaysOutOfPlay)
{
    StartWith({{"ASSEN"}, {"BREDA"}, {"DELFT"}});
    OpenEditor();
    // Four steps from place 1 lead to place 5 and leave row 4 blank.
    for (int k = 0; k < 4; ++k)
        Click(DownArrow());
    EXPECT_EQ(Parts().Edit6->Text(), "5");
    TypeName("ZEIST");
    Press(OnMap(200, 200), Qt::RightButton); // any button places
    EXPECT_EQ(MarkerLeftOf(Table(), 5), 603);
    EXPECT_EQ(Table().PlaceCount, 3);
    // List items count from 0 and places from 1, so place 5 is item 4.
    EXPECT_EQ(Parts().ListBox1->ItemText(4), "ZEIST");
}

TEST_F(PlaceEditor, TheSpinnerStopsAtBothEndsWithoutAnEvent)
{
    StartWith({{"ASSEN"}});
    OpenEditor();
    Click(UpArrow());
    EXPECT_EQ(Parts().UpDown1->Position(), 1);
    // UpDown1Click selects the list item of the new position, and opening the editor selects none.
    // An index still at -1 therefore proves that the handler did not run.
    EXPECT_EQ(Parts().ListBox1->ItemIndex(), -1) << "UpDown1Click ran at the top end";
    Click(DownArrow());
    EXPECT_EQ(Parts().UpDown1->Position(), 2);
    EXPECT_EQ(Parts().ListBox1->ItemIndex(), 1);
    Parts().UpDown1->SetPosition(200);
    // The selection is cleared by hand so that a handler run at position 200 would show itself by
    // setting it again.
    Parts().ListBox1->SetItemIndex(-1);
    Click(DownArrow());
    EXPECT_EQ(Parts().UpDown1->Position(), 200);
    EXPECT_EQ(Parts().ListBox1->ItemIndex(), -1) << "UpDown1Click ran at the bottom end";
}

// The list and the spinner can disagree: a click on a place out of play highlights it but leaves
// the spinner and the name field on the last valid place.
TEST_F(PlaceEditor, OnlyPlacesInPlayCanBePickedFromTheList)
{
    StartWith({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}, {"G"}}, 5);
    OpenEditor();
    Click(ListItem(2));
    EXPECT_EQ(Parts().UpDown1->Position(), 3);
    EXPECT_EQ(Parts().Edit3->Text(), "C");
    for (const int item : {5, 6}) { // places 6 and 7, the first just past the count
        Click(ListItem(item));
        EXPECT_EQ(Parts().ListBox1->ItemIndex(), item) << "the list shows the user's choice";
        EXPECT_EQ(Parts().UpDown1->Position(), 3) << item;
        EXPECT_EQ(Parts().Edit3->Text(), "C") << item;
    }
    // Typing goes to the spinner's place 3, not to the highlighted item 6, so place 7 keeps its
    // name.
    TypeName("CUIJK");
    EXPECT_EQ(PlaceNameText(Table(), 3), "CUIJK");
    EXPECT_EQ(PlaceNameText(Table(), 7), "G");
}

// While typing, the list item takes the whole text of the name field and the table only its first
// 15 characters. The two agree again after "KLAAR", which fills the list from the table.
TEST_F(PlaceEditor, ALongNameShowsWholeInTheListAndKeepsFifteenCharacters)
{
    StartWith({{"ASSEN", 600, 300}});
    OpenEditor();
    TypeName("abcdefghijklmnopqrst");
    EXPECT_EQ(Parts().ListBox1->ItemText(0), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(PlaceNameText(Table(), 1), "ABCDEFGHIJKLMNO");
    Klaar();
    EXPECT_EQ(Parts().ListBox1->ItemText(0), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(PlaceNameText(TableFromBytes(m_folder.Read("plaatsen.dat")), 1), "ABCDEFGHIJKLMNO");
}

TEST_F(PlaceEditor, AccentedLettersBecomeCapitalsAndOthersCannotBeTyped)
{
    StartWith({{"ASSEN"}});
    OpenEditor();
    TypeName(QString::fromUtf8("ée\u0142"));
    EXPECT_EQ(Parts().Edit3->Text(), QString::fromUtf8("ÉE"));
    // The table stores one byte per character, with É as C9. The literal is split in two because
    // "\xC9E" would be read as a single, longer hex number.
    EXPECT_EQ(PlaceNameText(Table(), 1), "\xC9" "E");
}

// Here the count finds no blank row to end it and has to stop at the last row of the table, 200.
TEST_F(PlaceEditor, WithTwoHundredNamedRowsANewPositionPutsAllInPlay)
{
    std::vector<FixturePlace> places;
    for (int k = 0; k < 200; ++k)
        places.push_back({"P" + std::to_string(k), 600, 300});
    // A left of 0 means no position yet, so the press below gives place 200 its first one and
    // causes the recount from 199 to 200.
    places[199].left = 0;
    StartWith(places, 199);
    OpenEditor();
    Parts().UpDown1->SetPosition(199);
    Click(DownArrow());
    EXPECT_EQ(Parts().Edit3->Text(), "P199");
    Press(OnMap(50, 50));
    EXPECT_EQ(Table().PlaceCount, 200);
}

// The editor opens on the first click's release and the button disappears, so the second press
// falls on the map beneath it. Placing happens on a press, not on a full click, and so it takes
// effect at once.
TEST_F(PlaceEditor, ADoubleClickOnTheButtonPlacesTheSelectedPlaceWithItsSecondPress)
{
    StartWith({{"EDE", 600, 300}});
    ThreeMapClicks();
    const QPoint button = MiddleOf(Parts().Image43);
    DoubleClick(button);
    EXPECT_TRUE(Parts().Panel16->Shown());
    // Taking off 408 turns the window's x into the map's, and adding 403 gives the marker's left
    // edge for it.
    EXPECT_EQ(MarkerLeftOf(Table(), 1), button.x() - 408 + 403);
    EXPECT_EQ(MarkerTopOf(Table(), 1), button.y() - 6);
}

// Three presses that must leave the table's positions alone, each for a different reason: the
// marker covers the map, the name is empty, or the stored left is negative.
TEST_F(PlaceEditor, PressesOnTheMarkerWithAnEmptyNameOrForANegativePositionPlaceNothing)
{
    StartWith({{"EDE", 600, 300}, {"EPE", -5, 310}}, 1);
    OpenEditor();
    ClickOn(Parts().Image42);
    EXPECT_EQ(MarkerLeftOf(Table(), 1), 600);
    TypeName("");
    // Typing an empty text only selected the old name; this key removes it.
    PressKey(Qt::Key_Delete);
    ASSERT_TRUE(Parts().Edit3->Text().isEmpty());
    Press(OnMap(100, 100));
    EXPECT_EQ(MarkerLeftOf(Table(), 1), 600);
    Click(DownArrow());
    ASSERT_EQ(Parts().Edit3->Text(), "EPE");
    Press(OnMap(100, 100));
    // Only a left of 0 counts as unplaced. A negative one is neither replaced nor brought into
    // play, so the count stays 1 too.
    EXPECT_EQ(MarkerLeftOf(Table(), 2), -5);
    EXPECT_EQ(MarkerTopOf(Table(), 2), 310);
    EXPECT_EQ(Table().PlaceCount, 1);
}

namespace {

// Place 1 is named and placed in each case, so a blank place 2 ends the count at 1 and a place 2
// that passes for named lets it run on to 3.
struct RowCase {
    const char* name;
    const char* text; // place 2's name, as the list shows it
    int count;        // what a first position for place 3 then makes of PlaceCount
};

// GoogleTest finds this by its argument type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class BlankRow : public PlaceEditor, public testing::WithParamInterface<RowCase> {};

} // namespace

TEST_P(BlankRow, EndsTheCountWhenAPlaceGetsItsFirstPosition)
{
    // BREDA starts without a position and outside the count, because only a first position makes
    // the editor count anew.
    StartWith({{"ASSEN", 600, 300}, {GetParam().text, 610, 310}, {"BREDA", 0, 0}}, 1);
    OpenEditor();
    Click(DownArrow());
    Click(DownArrow());
    ASSERT_EQ(Parts().Edit3->Text(), "BREDA");
    Press(OnMap(100, 100));
    EXPECT_EQ(Table().PlaceCount, GetParam().count);
}

// Blank means exactly no, one or three spaces. Two or four spaces pass for a name, so a check that
// trimmed the text would fail these rows.
INSTANTIATE_TEST_SUITE_P(Rows, BlankRow,
    testing::Values(RowCase{"Empty", "", 1}, RowCase{"OneSpace", " ", 1}, RowCase{"ThreeSpaces", "   ", 1},
                    RowCase{"TwoSpaces", "  ", 3}, RowCase{"FourSpaces", "    ", 3}, RowCase{"Named", "DELFT", 3}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST_F(PlaceEditor, KlaarSavesThePlacesSortedAndTheNextGameDrawsFromThem)
{
    // The count of 3 leaves AAA out of play. Sorted along with the others it would come first, so
    // its staying in row 4 shows where the sort stops.
    StartWith({{"OSS", 500, 100}, {"ASSEN", 600, 200}, {"ZWIJNDRECHT", 700, 300}, {"AAA", 900, 9}}, 3);
    ClickOn(Parts().Label39);
    const std::string running = Form().State().CurrentWord;
    OpenEditor();
    Click(DownArrow());
    Click(DownArrow());
    TypeName("ZEIST"); // place 3 gets a shorter name that keeps its place in the order
    Klaar();
    EXPECT_FALSE(Parts().Panel16->Shown());
    const auto bytes = m_folder.Read("plaatsen.dat");
    // The 200 rows take 4800 bytes and the count the last 4.
    ASSERT_EQ(bytes.size(), 4804u);
    const PlaceTable saved = TableFromBytes(bytes);
    EXPECT_EQ(PlaceNameText(saved, 1), "ASSEN");
    EXPECT_EQ(MarkerLeftOf(saved, 1), 600);
    EXPECT_EQ(MarkerTopOf(saved, 1), 200);
    EXPECT_EQ(PlaceNameText(saved, 2), "OSS");
    EXPECT_EQ(MarkerLeftOf(saved, 2), 500);
    EXPECT_EQ(PlaceNameText(saved, 3), "ZEIST");
    EXPECT_EQ(MarkerTopOf(saved, 3), 300);
    // The first byte holds the length, so the letters start at 1. A shorter name overwrites only
    // its own letters: ZEIST replaces ZWIJN, the length becomes 5, and DRECHT stays behind it,
    // also in the file.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.PlaceName[2].bytes + 1), 11), "ZEISTDRECHT");
    EXPECT_EQ(PlaceNameText(saved, 4), "AAA") << "beyond the places in play nothing moves";
    EXPECT_EQ(saved.PlaceCount, 3);
    EXPECT_EQ(Parts().ListBox1->ItemText(2), "ZEIST");
    // "KLAAR" fills the deck with all three places, including the one the running game had taken;
    // the new game then draws one and leaves 2.
    EXPECT_EQ(Form().Deck().DeckRemaining, 3);
    EXPECT_EQ(Form().State().CurrentWord, running) << "the running game keeps its word";
    ClickOn(Parts().Label39);
    EXPECT_EQ(Form().Deck().DeckRemaining, 2);
    EXPECT_TRUE(m_errors.Texts().empty());
}

// Equal names come out of "KLAAR" in the order the middle-pivot partition leaves them, not in
// their first order: the markers show which place went where.
TEST_F(PlaceEditor, KlaarLeavesEqualNamesInThePartitionsOrder)
{
    // Every place has its own position, so places with equal names can still be told apart.
    StartWith({{"EDE", 500, 100}, {"ASSEN", 510, 101}, {"EDE", 520, 102}, {"ASSEN", 530, 103},
               {"EDE", 540, 104}, {"ASSEN", 550, 105}, {"EDE", 560, 106}, {"ASSEN", 570, 107},
               {"UNPLAYED", 580, 108}},
              8);
    OpenEditor();
    // The first pivot is row (1 + 8) / 2 = 4, an ASSEN. Rows 1 and 8, 2 and 6, then 3 and 4 change
    // places, which puts lefts 570, 550, 530 on top; sorting those three swaps the outer two,
    // giving 530, 550, 570. Equal names are swapped as well, and this decides the order.
    Klaar();
    ASSERT_TRUE(m_errors.Texts().empty());
    // Neither the first order, nor a pivot taken at either end or rounded up, gives this one.
    const FixturePlace expected[] = {{"ASSEN", 530, 103}, {"ASSEN", 550, 105}, {"ASSEN", 570, 107},
                                     {"ASSEN", 510, 101}, {"EDE", 560, 106},   {"EDE", 500, 100},
                                     {"EDE", 540, 104},   {"EDE", 520, 102},   {"UNPLAYED", 580, 108}};
    const PlaceTable saved = TableFromBytes(m_folder.Read("plaatsen.dat"));
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(PlaceNameText(saved, k), expected[k - 1].name);
        EXPECT_EQ(MarkerLeftOf(saved, k), expected[k - 1].left);
        EXPECT_EQ(MarkerTopOf(saved, k), expected[k - 1].top);
        EXPECT_EQ(Parts().ListBox1->ItemText(k - 1).toStdString(), expected[k - 1].name);
    }
    // The marker follows the list to each place's own position.
    OpenEditor();
    // The first ASSEN and the first EDE: a position that stayed behind when its name moved would
    // show here.
    for (int k : {1, 5}) {
        Click(ListItem(k - 1));
        EXPECT_EQ(Parts().Image42->pos(), QPoint(expected[k - 1].left, expected[k - 1].top));
    }
}

struct MapFailure {
    const char* name;
    std::vector<unsigned char> bytes; // empty: no file at all
    const char* text;                 // without the file's name for "Cannot open file"
};

void PrintTo(const MapFailure& c, std::ostream* out) { *out << c.name; }

class EditorMapFailure : public PlaceEditor, public testing::WithParamInterface<MapFailure> {
protected:
    // Call this after StartWith, which prepares the folder; an empty byte list removes the file
    // and any other replaces it.
    void BreakMap(const char* file)
    {
        if (GetParam().bytes.empty())
            std::filesystem::remove(m_folder.Path(file));
        else
            m_folder.Write(file, GetParam().bytes);
    }
    std::string Expected(const char* file) const
    {
        // The message for a missing file names the file, so it depends on which map the test
        // broke; the other messages are fixed.
        return GetParam().bytes.empty() ? std::string("Cannot open file ") + file + "." : GetParam().text;
    }
};

// Five bytes run out while being read, which gives the stream's message. The longer files get past
// that and are refused as pictures.
INSTANTIATE_TEST_SUITE_P(Files, EditorMapFailure,
    testing::Values(MapFailure{"Missing", {}, ""},
                    MapFailure{"FiveBytes", {'B', 'M', 1, 2, 3}, "Stream read error."},
                    MapFailure{"NotABitmap", std::vector<unsigned char>(40, 'x'), "Bitmap image is not valid."},
                    MapFailure{"TruncatedBitmap", {'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 40, 0, 0, 0,
                                                   100, 0, 0, 0, 100, 0, 0, 0, 1, 0, 24, 0},
                               "Bitmap image is not valid."}),
    [](const testing::TestParamInfo<MapFailure>& info) { return info.param.name; });

// Opening shows the panel before it loads the map, and the failed load ends the rest: the fields
// stay empty, the button stays and the banner goes on.
TEST_P(EditorMapFailure, OnOpeningThePanelShowsButTheRestIsUndone)
{
    StartWith({{"EDE", 600, 300}});
    BreakMap("kaartnedplaatsen.bmp");
    const QImage mapBefore = Parts().Image1->Image();
    ClickOn(Parts().Label39);
    // EDE is the only place, so these keys win the game and start Timer1, whose running afterwards
    // shows that opening never came to stopping it.
    ClickKeys("EDE");
    ASSERT_TRUE(Parts().Timer1->Enabled());
    ThreeMapClicks();
    ClickOn(Parts().Label45);
    EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{Expected("kaartnedplaatsen.bmp")});
    EXPECT_TRUE(Parts().Panel16->Shown());
    EXPECT_EQ(Parts().Image1->Image(), mapBefore);
    EXPECT_TRUE(Parts().Edit6->Text().isEmpty()) << "the fields were refreshed";
    EXPECT_TRUE(Parts().Image43->Shown()) << "the button stays until the timer's tick";
    EXPECT_TRUE(Parts().Timer1->Enabled());
    // The spinner still stands at 1, so typing reaches the first row although its name was never
    // loaded into the field.
    TypeName("EPE"); // the editor works all the same
    EXPECT_EQ(PlaceNameText(Table(), 1), "EPE");
}

// "KLAAR" hides the panel, loads the picture, and only then sorts, saves and refills the deck. A
// failed picture leaves the edits in memory, with ZEIST still in row 1 above ASSEN.
TEST_P(EditorMapFailure, OnClosingTheEditsStayUnsavedInMemory)
{
    StartWith({{"ZWOLLE", 500, 100}, {"ASSEN", 600, 200}});
    const auto stored = m_folder.Read("plaatsen.dat");
    OpenEditor();
    TypeName("ZEIST");
    BreakMap("kaartnedzonderplaatsen.bmp");
    const int deckBefore = Form().Deck().DeckRemaining;
    Klaar();
    EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{Expected("kaartnedzonderplaatsen.bmp")});
    EXPECT_FALSE(Parts().Panel16->Shown());
    EXPECT_EQ(m_folder.Read("plaatsen.dat"), stored);
    EXPECT_EQ(PlaceNameText(Table(), 1), "ZEIST") << "not sorted";
    EXPECT_EQ(Form().Deck().DeckRemaining, deckBefore);
    // A later "KLAAR" that gets past the picture saves the edits.
    m_errors.Clear();
    // Removed first: MinGW's copy_file of GCC 12 refuses to overwrite on Windows.
    std::filesystem::remove(m_folder.Path("kaartnedzonderplaatsen.bmp"));
    std::filesystem::copy_file(std::string(VENDRIMO_ASSETS_DIR) + "/kaartnedzonderplaatsen.bmp",
                               m_folder.Path("kaartnedzonderplaatsen.bmp"));
    OpenEditor();
    Klaar();
    EXPECT_TRUE(m_errors.Texts().empty());
    // The second "KLAAR" made no new edits, so the ZEIST in the file is the one kept from the
    // failed attempt.
    EXPECT_EQ(PlaceNameText(TableFromBytes(m_folder.Read("plaatsen.dat")), 1), "ASSEN");
    EXPECT_EQ(PlaceNameText(TableFromBytes(m_folder.Read("plaatsen.dat")), 2), "ZEIST");
}

// The write comes after the sort but before the list is refilled, so a failure leaves the table
// sorted while the list and the file keep the old order.
TEST_F(PlaceEditor, APlaceFileThatCannotBeWrittenEndsKlaarAfterTheSort)
{
    StartWith({{"ZWOLLE", 500, 100}, {"ASSEN", 600, 200}});
    const auto stored = m_folder.Read("plaatsen.dat");
    OpenEditor();
    TypeName("ZEIST");
    {
        // The fault lives only inside these braces, so it covers "KLAAR" and nothing after it.
        ScopedFault fault({.faults = {{Call::WriteAt, 0, kPlantedDiskFull}}});
        Klaar();
    }
    EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{"Disk full."});
    EXPECT_EQ(m_folder.Read("plaatsen.dat"), stored);
    EXPECT_EQ(PlaceNameText(Table(), 1), "ASSEN") << "the table in memory is already sorted";
    EXPECT_EQ(PlaceNameText(Table(), 2), "ZEIST");
    EXPECT_EQ(Parts().ListBox1->ItemText(0), "ZEIST") << "the list keeps its previous state";
    EXPECT_EQ(Form().Deck().DeckRemaining, 2);
}
