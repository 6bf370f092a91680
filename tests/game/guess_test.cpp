// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Guessing on the on-screen keyboard: hits, misses, the gallows, a win and a loss.
#include "tests/support/window_fixture.h"

#include "game/board.h"
#include "main_window/control_rows.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/timer.h"

#include <QTest>

namespace {

// The tests put mostly a single place in the table, so the word drawn is known beforehand and the
// keys to click can be written out. After the clicks they read both the game state and the
// controls, because a miss has to show in the count, the counter and the stages alike.
class Guess : public WindowTest {
protected:
    void Play(const std::vector<FixturePlace>& places)
    {
        StartWith(places);
        ClickOn(Parts().Label39);
    }
    std::array<Picture*, 13> Stages() const { return RowOf(Parts(), kStagePictures); }
    // Gives the number of the highest stage shown, 1 to 13, or 0 when none is. Later stages
    // overwrite earlier ones in the loop, so lower stages still standing do not change the result:
    // with 1, 2 and 3 shown it gives 3.
    int TopStage() const
    {
        int top = 0;
        const auto stages = Stages();
        for (int s = 0; s < 13; ++s)
            if (stages[s]->Shown())
                top = s + 1;
        return top;
    }
};

} // namespace

TEST_F(Guess, OneClickRevealsEveryOccurrenceAndTheBannerFollowsTheLastLetter)
{
    Play({{"EDE"}});
    ClickKeys("E");
    EXPECT_EQ(SlotText(), "E_E");
    EXPECT_EQ(Form().State().WrongCount, 0);
    EXPECT_FALSE(Parts().Label6->Shown()) << "a used key loses its caption";
    ClickKeys("D");
    EXPECT_EQ(SlotText(), "EDE");
    EXPECT_TRUE(Parts().Timer1->Enabled());
    EXPECT_FALSE(Parts().Label55->Shown()) << "the banner comes with the timer's first tick";
    // The wait runs the event loop, without which the timer could not tick; it ends as soon as the
    // banner shows and fails after a second.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Parts().Label55->Shown(); }, 1000));
    EXPECT_TRUE(Parts().Label40->Shown());
    EXPECT_EQ(TopStage(), 0);
}

TEST_F(Guess, ASpaceMustBeGuessedToo)
{
    Play({{"DEN HAAG"}});
    // These are the six different letters of the name. The slot of the space still shows "_", so
    // the word is not complete yet.
    ClickKeys("DENHAG");
    EXPECT_EQ(SlotText(), "DEN_HAAG");
    // A win seen too early would start the timer, and this pause gives it time to show the banner
    // before the check.
    Wait(250);
    EXPECT_FALSE(Parts().Label55->Shown());
    ClickKeys(" ");
    EXPECT_EQ(SlotText(), "DEN HAAG");
    EXPECT_TRUE(QTest::qWaitFor([this] { return Parts().Label55->Shown(); }, 1000));
}

TEST_F(Guess, ThirteenMissesGrowTheGallowsAndShowTheSolution)
{
    Play({{"EDE"}});
    // Thirteen different letters, none of them in EDE, so click n is also miss n.
    const std::string misses = "QWRTYUIOPASFG";
    // The counter runs one ahead of the misses: a new game shows "1", the first miss makes it "2",
    // the twelfth "13", and the last one "X".
    const char* captions[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "X"};
    // The colour changes after every third miss: green for misses 1 to 3, cyan for 4 to 6, yellow
    // for 7 to 9 and red from 10 on.
    const QColor colours[] = {{0, 255, 0},   {0, 255, 0},   {0, 255, 0},   {0, 255, 255}, {0, 255, 255},
                              {0, 255, 255}, {255, 255, 0}, {255, 255, 0}, {255, 255, 0}, {255, 0, 0},
                              {255, 0, 0},   {255, 0, 0},   {255, 0, 0}};
    for (int n = 1; n <= 13; ++n) {
        Click(KeyPoint(misses[n - 1]));
        EXPECT_EQ(Form().State().WrongCount, n);
        EXPECT_EQ(Parts().Label56->Caption(), captions[n - 1]) << n;
        EXPECT_EQ(Parts().Label56->TextColour(), colours[n - 1]) << n;
        EXPECT_EQ(TopStage(), n);
    }
    // No letter of the word was clicked, so the loss itself must have filled the slots.
    EXPECT_EQ(SlotText(), "EDE");
    // TopStage reports the highest stage only, so the lower twelve need a check of their own.
    for (int s = 0; s < 12; ++s)
        EXPECT_FALSE(Stages()[s]->Shown()) << s + 1;
    const QImage before = Screenshot();
    // Two letters of the word, a wrong letter and the space: neither a hit nor a miss may alter
    // the picture.
    ClickKeys("EDZ ");
    EXPECT_EQ(Screenshot(), before) << "a lost game ignores every key";
    EXPECT_TRUE(Parts().Label6->Shown());
}

// Each stage lies where the window's inventory puts it: stages 1 to 7 one place, 8 to 10 a pixel
// right and down, 11 to 13 a pixel down, so that every stage's ground falls on rows 234 to 238.
// On the first screen all thirteen stand, and at each number of misses its stage is on top.
TEST_F(Guess, EachMissShowsItsStageWhereTheInventoryPutsIt)
{
    // The smaller stages keep the same right and bottom edges: 89 + 217 and 90 + 216 are both 306,
    // 30 + 221 and 31 + 220 both 251.
    const QRect places[13] = {{89, 30, 217, 221}, {89, 30, 217, 221}, {89, 30, 217, 221}, {89, 30, 217, 221},
                              {89, 30, 217, 221}, {89, 30, 217, 221}, {89, 30, 217, 221}, {90, 31, 216, 220},
                              {90, 31, 216, 220}, {90, 31, 216, 220}, {89, 31, 217, 220}, {89, 31, 217, 220},
                              {89, 31, 217, 220}};
    StartWith({{"EDE"}});
    for (int s = 0; s < 13; ++s) {
        EXPECT_TRUE(Stages()[s]->Shown()) << "the first screen shows stage " << s + 1;
        EXPECT_EQ(Stages()[s]->geometry(), places[s]) << "stage " << s + 1;
    }
    ClickOn(Parts().Label39);
    const std::string misses = "QWRTYUIOPASFG";
    for (int n = 1; n <= 13; ++n) {
        Click(KeyPoint(misses[n - 1]));
        ASSERT_EQ(TopStage(), n);
        EXPECT_EQ(Stages()[n - 1]->geometry(), places[n - 1]) << n << " misses";
        // geometry() is relative to the parent control; mapping to the form also catches a parent
        // that has moved.
        EXPECT_EQ(Stages()[n - 1]->mapTo(&Form(), QPoint(0, 0)), places[n - 1].topLeft()) << n << " misses";
    }
}

TEST_F(Guess, TheMissCounterShowsThroughEveryStage)
{
    Play({{"EDE"}});
    ClickKeys("QWRTYUIOPAS"); // 11 misses: "12" in red above stages 1 to 11
    const QImage shot = Screenshot();
    int red = 0;
    const QRect counter = Parts().Label56->geometry();
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive bounds.
    for (int y = counter.top(); y <= counter.bottom(); ++y)
        for (int x = counter.left(); x <= counter.right(); ++x)
            red += shot.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 20);
}

TEST_F(Guess, AUsedKeyDoesNothing)
{
    Play({{"EDE"}});
    ClickKeys("Q");
    ClickKeys("QQ");
    // With the caption gone the click lands on the tile itself, which must not count either: four
    // clicks on Q, one miss.
    Click(KeyPoint('Q') + QPoint(-11, -10)); // the tile's corner, beside where the caption was
    EXPECT_EQ(Form().State().WrongCount, 1);
}

TEST_F(Guess, KeysBeforeTheFirstGameAreMisses)
{
    StartWith({{"EDE"}});
    // No word has been drawn yet, so even a letter of the only place counts as a miss.
    ClickKeys("E");
    EXPECT_EQ(Form().State().WrongCount, 1);
    EXPECT_FALSE(Parts().Label6->Shown());
    EXPECT_FALSE(Parts().Label56->Shown()) << "the counter stays hidden until a game starts";
    // Twelve letters, leaving out the E already used, bring the count from 1 to 13.
    ClickKeys("ABCDFGHIJKLM");
    EXPECT_EQ(Form().State().WrongCount, 13);
    ClickKeys("N");
    EXPECT_TRUE(Parts().Label26->Shown()) << "after thirteen misses every key is ignored";
    ClickOn(Parts().Label39);
    EXPECT_EQ(Form().State().WrongCount, 0);
    EXPECT_TRUE(Parts().Label6->Shown());
}

TEST_F(Guess, AfterAWinKeysStillCountAndTheTimerHidesNewStages)
{
    Play({{"EPE"}});
    ClickKeys("EP");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Parts().Label55->Shown(); }, 1000));
    // The win leaves the timer running, so the stage this miss brings up lasts only until the next
    // tick.
    ClickKeys("Q");
    EXPECT_EQ(Form().State().WrongCount, 1);
    EXPECT_EQ(Parts().Label56->Caption(), "2");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Parts().Image2->Shown(); }, 1000));
    ClickKeys("ABCDFGHIJKLM"); // the thirteenth miss
    EXPECT_EQ(Parts().Label56->Caption(), "X");
    EXPECT_TRUE(QTest::qWaitFor([this] { return TopStage() == 0; }, 1000)) << "the next tick hides stage 13";
    EXPECT_TRUE(Parts().Label55->Shown());
}

TEST_F(Guess, AWordWithACharacterNoKeyMakesCanOnlyBeLost)
{
    // The literal is split because a hex escape takes in every hex digit after it, and D and E are
    // hex digits.
    Play({{"\xC9" "DE"}}); // ÉDE
    ClickKeys("DE");
    EXPECT_EQ(SlotText(), "_DE");
    Wait(250);
    EXPECT_FALSE(Parts().Label55->Shown());
}

TEST_F(Guess, AWordLongerThanTheSlotsNeverTouchesASlotPastFifteen)
{
    StartWith({{"EDE"}});
    // Stored names hold at most 15 characters, so a word of 20 can reach the board only by calling
    // its functions directly.
    const std::string word(20, 'A');
    ShowWordSlots(Form().Game().Board, Form().Places(), 1, word);
    EXPECT_EQ(SlotText(), std::string(15, '_'));
    ShowSolution(Form().Game().Board, word);
    EXPECT_EQ(SlotText(), std::string(15, 'A'));
}
