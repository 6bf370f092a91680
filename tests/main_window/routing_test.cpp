// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Stacking and mouse routing: the topmost visible control under the pointer takes the press,
// and a click is a left press and release on the same control.
#include "tests/support/window_fixture.h"

#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"

#include <QTest>

namespace {

class Routing : public WindowTest {
protected:
    // Two places are in play and no game has been started; a test that needs one clicks "OPNIEUW"
    // itself.
    void SetUp() override { StartWith({{"EDE", 700, 300}, {"ASSEN", 800, 200}}); }

    int MapClicks() { return Form().State().MapClickCount; }
    // childAt gives the topmost visible child at the point. That may be a control inside the panel
    // or the bare panel itself, and isAncestorOf is false for the panel itself, hence the second
    // comparison.
    bool CoveredByEditor(QPoint at) { return Parts().Panel16->isAncestorOf(Form().childAt(at)) || Form().childAt(at) == Parts().Panel16; }
};

} // namespace

TEST_F(Routing, ControlsLyingOverTheMapTakeItsClicks)
{
    const Controls& c = Parts();
    // These controls are shown by hand because a hidden one takes no press and the click would
    // fall through to the map.
    c.Label40->SetShown(true);
    c.Label55->SetShown(true);
    c.Panel12->SetShown(true);
    c.Panel15->SetShown(true);
    // The banner corners lie where nothing is painted: a control takes the press over its whole
    // rectangle, whatever shows through it.
    struct Case {
        const char* name;
        QPoint at;
    } cases[] = {
        {"marker", MiddleOf(c.Image42)},
        {"STOPPEN picture", {c.Image88->x() + 4, c.Image88->y() + 4}},
        {"STOPPEN caption", MiddleOf(c.Label41)},
        {"shadow banner, see-through corner", c.Label40->geometry().bottomRight() - QPoint(1, 1)},
        {"white banner, see-through corner", c.Label55->geometry().topLeft() + QPoint(1, 1)},
        {"slot 12", MiddleOf(c.Panel12)},
        {"slot 15 caption", MiddleOf(c.Label44)},
    };
    for (const Case& item : cases) {
        Click(item.at);
        EXPECT_EQ(MapClicks(), 0) << item.name;
    }
    EXPECT_TRUE(ShutDownRequested()) << "the STOPPEN clicks reached STOPPEN";
    // Without this click the zeros above would prove nothing, as a map that never counted would
    // pass too.
    Click({700, 400});
    EXPECT_EQ(MapClicks(), 1) << "the map itself";
}

TEST_F(Routing, AShownButtonOverTheMapTakesTheClickInsteadOfTheMap)
{
    for (int k = 0; k < 3; ++k)
        Click({600 + 20 * k, 400});
    ASSERT_TRUE(Parts().Image43->Shown());
    Click({Parts().Image43->x() + 80, Parts().Image43->y() + 3});
    EXPECT_TRUE(Parts().Panel16->Shown());
    // Opening sets the count to zero, so a click that had also reached the map would leave a 1 or
    // a 4 here.
    EXPECT_EQ(MapClicks(), 0);
}

TEST_F(Routing, TheOpenEditorCoversTheLeftSideButNotTheMapMarkerStopOrLastSlots)
{
    const Controls& c = Parts();
    // childAt passes over hidden widgets, so the slots have to be shown before their stacking can
    // be tested.
    for (Panel* slot : {c.Panel1, c.Panel10, c.Panel11, c.Panel12, c.Panel15})
        slot->SetShown(true);
    c.Panel16->SetShown(true);
    // The panel's right edge runs through Panel11: the point 23 pixels into the slot is covered,
    // and the one at 30, in the list below, is open.
    const QPoint covered[] = {MiddleOf(c.Image14),  MiddleOf(c.Label2), KeyPoint(' '), MiddleOf(c.Image41),
                              MiddleOf(c.Panel1),   MiddleOf(c.Panel10), {c.Panel11->x() + 23, 610},
                              {20, 300},            {275 + 3, 184 + 5}};
    for (QPoint at : covered)
        EXPECT_TRUE(CoveredByEditor(at)) << at.x() << "," << at.y();
    const QPoint open[] = {{700, 400}, MiddleOf(c.Image42), MiddleOf(c.Label41), MiddleOf(c.Panel12),
                           MiddleOf(c.Panel15), {c.Panel11->x() + 30, 610}};
    for (QPoint at : open)
        EXPECT_FALSE(CoveredByEditor(at)) << at.x() << "," << at.y();

    // A click on a covered key or on "OPNIEUW" does nothing.
    Click(KeyPoint('A'));
    Click(MiddleOf(c.Label39));
    EXPECT_TRUE(c.Label2->Shown());
    EXPECT_EQ(Form().State().WrongCount, 0);
    EXPECT_FALSE(c.Label56->Shown());
}

// Caption and picture are separate controls lying over each other, so each must lead to the same
// handler, and a used key must stay dead through both.
TEST_F(Routing, ACaptionRunsItsPicturesHandler)
{
    ClickOn(Parts().Label39); // "OPNIEUW" caption
    EXPECT_TRUE(Parts().Label56->Shown());
    ClickOn(Parts().Label57); // "Spatie" caption: a miss in EDE or ASSEN
    EXPECT_EQ(Form().State().WrongCount, 1);
    EXPECT_FALSE(Parts().Label57->Shown());
    // The caption is hidden after its use, so this click reaches the tile itself; a second miss
    // would make the count 2.
    Click({Parts().Image45->x() + 5, Parts().Image45->y() + 5}); // the used space bar's tile
    EXPECT_EQ(Form().State().WrongCount, 1);
}

TEST_F(Routing, ADoubleClickCountsOnceAndOtherButtonsGiveNoClick)
{
    DoubleClick({700, 400});
    EXPECT_EQ(MapClicks(), 1);
    // The points differ from click to click, so no two of them can merge into a double click.
    Click({700, 420}, Qt::RightButton);
    Click({700, 440}, Qt::MiddleButton);
    EXPECT_EQ(MapClicks(), 1);
    Click({700, 460});
    EXPECT_EQ(MapClicks(), 2);

    // On "OPNIEUW" and on a key as well: one game drawn, one miss counted.
    DoubleClick(MiddleOf(Parts().Label39));
    // The deck holds two places: one draw leaves 1 and a second would leave 0. Q occurs in neither
    // name, so it is a miss whichever was drawn.
    EXPECT_EQ(Form().Deck().DeckRemaining, 1);
    DoubleClick(KeyPoint('Q'));
    EXPECT_EQ(Form().State().WrongCount, 1);
}

TEST_F(Routing, AReleaseOutsideThePressedControlIsNoClick)
{
    QWindow* window = Form().windowHandle();
    const QPoint button = MiddleOf(Parts().Label39);
    // Press and release are sent separately because they need different points.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, button);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, button + QPoint(0, 60));
    EXPECT_FALSE(Parts().Label56->Shown());
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, {700, 400});
    // The map starts at x 408, so a release at 300 is off it and the press at 700 must not count.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, {300, 400});
    EXPECT_EQ(MapClicks(), 0);
}
