// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// "OPNIEUW": drawing from the deck, and the board it leaves, through the window.
#include "tests/support/window_fixture.h"

#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/timer.h"

#include <QTest>

#include <set>

namespace {

// Each press of Label39 takes one place out of the deck, so the tests follow what a press draws,
// what it resets from the game before, and what is left in the deck.
class NewGame : public WindowTest {
protected:
    void NewGameClick() { ClickOn(Parts().Label39); }
};

// The counter's colour at the start of a game. The first three misses keep it, so after a restart
// the caption has to be checked as well.
const QColor kLime(0, 255, 0);

} // namespace

TEST_F(NewGame, OpensOneSlotPerCharacterAndMarksThePlace)
{
    StartWith({{"EDE", 612, 345}});
    NewGameClick();
    EXPECT_EQ(SlotText(), "___");
    // EDE needs three slots, so the fourth panel must stay hidden.
    EXPECT_FALSE(Parts().Panel4->Shown());
    EXPECT_EQ(Parts().Image42->pos(), QPoint(612, 345));
    EXPECT_TRUE(Parts().Label56->Shown());
    EXPECT_EQ(Parts().Label56->Caption(), "1");
    EXPECT_EQ(Parts().Label56->TextColour(), kLime);
    for (Picture* stage : {Parts().Image2, Parts().Image8, Parts().Image14})
        EXPECT_FALSE(stage->Shown());
}

TEST_F(NewGame, ASecondPressInTheMiddleOfAGameStartsAfresh)
{
    StartWith({{"DEN HAAG"}, {"EPE"}});
    NewGameClick();
    const std::string first = Form().State().CurrentWord;
    // Q, W and X are in neither name and E is in both, so whichever place comes first, this makes
    // three misses and one hit.
    ClickKeys("QWXE");
    ASSERT_EQ(Form().State().WrongCount, 3);
    NewGameClick();
    const std::string second = Form().State().CurrentWord;
    EXPECT_NE(first, second) << "two places: the deck gives the other one";
    EXPECT_EQ(SlotText(), std::string(second.size(), '_'));
    EXPECT_EQ(Form().State().WrongCount, 0);
    EXPECT_EQ(Parts().Label56->Caption(), "1");
    EXPECT_EQ(Parts().Label56->TextColour(), kLime);
    // The captions of the four keys just used must be back, the hit as well as the misses.
    for (const Label* caption : {Parts().Label29, Parts().Label35, Parts().Label36, Parts().Label6})
        EXPECT_TRUE(caption->Shown());
    EXPECT_FALSE(Parts().Image2->Shown());
    EXPECT_FALSE(Parts().Image4->Shown());
}

TEST_F(NewGame, RightAfterAWinTheBannerGoesAndStaysAway)
{
    StartWith({{"EPE"}});
    NewGameClick();
    ClickKeys("EP");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Parts().Label55->Shown(); }, 1000));
    NewGameClick();
    EXPECT_FALSE(Parts().Label40->Shown());
    EXPECT_FALSE(Parts().Label55->Shown());
    EXPECT_FALSE(Parts().Timer1->Enabled());
    // A timer left running would bring the banner back during this pause.
    Wait(250);
    EXPECT_FALSE(Parts().Label55->Shown());
    EXPECT_EQ(SlotText(), "___");
}

TEST_F(NewGame, FiveGamesDrawFivePlacesThenTheDeckIsRefilled)
{
    StartWith({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}});
    std::set<int> drawn;
    for (int game = 0; game < 5; ++game) {
        NewGameClick();
        drawn.insert(Form().State().CurrentPlace);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
    // The fifth draw leaves the deck empty; refilling waits for the next new game, which takes one
    // of the five again and leaves 4.
    EXPECT_EQ(Form().Deck().DeckRemaining, 0);
    NewGameClick();
    EXPECT_EQ(Form().Deck().DeckRemaining, 4);
}

TEST_F(NewGame, OnePlaceIsDrawnEveryTime)
{
    // The second argument limits the places in play to one, so ZEIST is in the table but must
    // never be drawn, even though the deck is refilled for each game.
    StartWith({{"EDE"}, {"ZEIST"}}, 1);
    for (int game = 0; game < 4; ++game) {
        NewGameClick();
        EXPECT_EQ(Form().State().CurrentPlace, 1);
        EXPECT_EQ(Form().State().CurrentWord, "EDE");
    }
}

TEST_F(NewGame, AnEmptyNameGivesAGameWithoutSlotsThatOnlyMissesEnd)
{
    StartWith({{""}});
    NewGameClick();
    EXPECT_EQ(SlotText(), "");
    EXPECT_TRUE(Parts().Label56->Shown());
    // Thirteen letters, each a miss because the word is empty. No key can reveal anything, so an
    // empty board must not pass for a win.
    ClickKeys("ABCDEFGHIJKLM");
    EXPECT_EQ(Parts().Label56->Caption(), "X");
    Wait(200);
    EXPECT_FALSE(Parts().Label55->Shown());
}
