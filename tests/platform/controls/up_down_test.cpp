// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The spinner in a shown window, pressed through the window as a player would: steps, limits
// without wrapping, holding to repeat, the second press of a double click, and no Tab stop.
#include "platform/controls/edit.h"
#include "platform/controls/up_down.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test makes its own spinners in one shown window and sends the mouse to the window, so Qt
// itself finds the control under the point. The click handler logs the position, which lets a test
// check how many events ran and that each came after its step.
class Spinner : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(100, 100);
        m_window.show();
        // Mouse events go through the window's handle, so the window must be on screen first. A
        // failed assertion here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    // The spinner of the place editor: minimum 200, maximum 1, so the up arrow lowers the number.
    UpDown* Make(int min = 200, int max = 1, int position = 1)
    {
        // The window owns the spinner and deletes it at the end of the test. Since the window is
        // already visible, Qt does not show a child added now by itself, hence the show() below.
        auto* spinner = new UpDown(&m_window, {28, 14, 16, 36}, min, max, position);
        spinner->show();
        spinner->SetOnClick([this, spinner] { m_positionsSeen.push_back(spinner->Position()); });
        return spinner;
    }
    // The control is 36 pixels high and the down arrow starts at row 18, so y = 8 falls in the
    // upper arrow and y = 28 in the lower one.
    QPoint Up(const UpDown* spinner) const { return spinner->mapTo(&m_window, QPoint(8, 8)); }
    QPoint Down(const UpDown* spinner) const { return spinner->mapTo(&m_window, QPoint(8, 28)); }
    void Click(QPoint at) { QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }

    QWidget m_window;
    std::vector<int> m_positionsSeen; // the position each click event saw
};

} // namespace

TEST_F(Spinner, UpAtTheTopDoesNothingAndDownStepsOnceAfterTheChange)
{
    // Up moves towards max and down towards min, whichever is larger. From 1 with max 1, up has
    // nowhere to go and runs no event; down goes towards 200, to 2.
    UpDown* spinner = Make();
    Click(Up(spinner));
    EXPECT_EQ(spinner->Position(), 1);
    EXPECT_TRUE(m_positionsSeen.empty());
    Click(Down(spinner));
    EXPECT_EQ(spinner->Position(), 2);
    EXPECT_EQ(m_positionsSeen, std::vector<int>{2});
    Click(Up(spinner));
    EXPECT_EQ(spinner->Position(), 1);
    EXPECT_EQ(m_positionsSeen, (std::vector<int>{2, 1}));
}

TEST_F(Spinner, NeitherEndWraps)
{
    struct Case {
        int min, max, position;
        bool up;
        int after;
    };
    const Case cases[] = {
        {200, 1, 200, false, 200}, // the place number's lower end
        {200, 1, 199, false, 200},
        {200, 1, 2, true, 1},
        {0, 10, 10, true, 10},     // an ordinary range: up raises
        {0, 10, 0, false, 0},
        {0, 10, 5, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.position);
        // The log is shared by the cases, so events of the previous one would spoil the count
        // below.
        m_positionsSeen.clear();
        UpDown* spinner = Make(c.min, c.max, c.position);
        Click(c.up ? Up(spinner) : Down(spinner));
        EXPECT_EQ(spinner->Position(), c.after);
        EXPECT_EQ(m_positionsSeen.size(), c.after == c.position ? 0u : 1u);
        // The next spinner is made in the same place; deleting this one also takes it out of the
        // window's children, so it is not deleted twice.
        delete spinner;
    }
}

TEST_F(Spinner, HoldingAnArrowRepeatsUntilTheRelease)
{
    UpDown* spinner = Make();
    QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Down(spinner));
    EXPECT_EQ(spinner->Position(), 2) << "the press steps at once";
    // qWaitFor keeps the event loop running, without which no repeat could happen while the button
    // is down.
    EXPECT_TRUE(QTest::qWaitFor([spinner] { return spinner->Position() >= 5; }, 5000));
    QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Down(spinner));
    // Read only after the release, as further steps may have come since the wait ended. The start
    // is 1, so a final position of 5 means 4 steps and 4 events.
    const int released = spinner->Position();
    QTest::qWait(300);
    EXPECT_EQ(spinner->Position(), released);
    EXPECT_EQ(int(m_positionsSeen.size()), released - 1) << "one click event per step";
}

TEST_F(Spinner, HoldingIntoTheEndRunsOnlyForRealSteps)
{
    UpDown* spinner = Make(200, 1, 3);
    QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Up(spinner));
    // The press itself steps from 3 to 2 and a repeat from 2 to 1; repeats after that must neither
    // move nor log anything.
    EXPECT_TRUE(QTest::qWaitFor([spinner] { return spinner->Position() == 1; }, 5000));
    QTest::qWait(400); // several repeats at the end
    QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Up(spinner));
    EXPECT_EQ(spinner->Position(), 1);
    EXPECT_EQ(m_positionsSeen, (std::vector<int>{2, 1}));
}

TEST_F(Spinner, HidingItWhileHeldEndsTheRepeat)
{
    UpDown* spinner = Make();
    QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Down(spinner));
    spinner->hide(); // the release will not reach it
    // Time enough for a repeat to show itself; the 2 expected below is the step of the press
    // alone.
    QTest::qWait(700);
    QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Down(spinner));
    EXPECT_EQ(spinner->Position(), 2);
}

TEST_F(Spinner, ArrowsAreRaisedAndThePressedOneSunken)
{
    UpDown* spinner = Make(200, 1, 5);
    const QColor white(255, 255, 255);
    const QColor shadow(160, 160, 160);
    const QColor black(0, 0, 0);
    // The coordinates below are the control's own, and match image pixels only at a device pixel
    // ratio of 1.
    QImage look = spinner->grab().toImage();
    EXPECT_EQ(look.pixelColor(0, 0), white);
    EXPECT_EQ(look.pixelColor(0, 18), white) << "the down arrow's own top-left edge";
    EXPECT_EQ(look.pixelColor(7, 7), black) << "the tip of the up triangle";
    EXPECT_EQ(look.pixelColor(5, 9), black) << "the base of the up triangle";
    EXPECT_EQ(look.pixelColor(7, 27), black) << "the tip of the down triangle";
    EXPECT_EQ(look.pixelColor(7, 12), QColor(240, 240, 240)) << "the face";

    QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Down(spinner));
    // This must be grabbed between press and release, as the sunken look lasts only while the
    // button is held.
    look = spinner->grab().toImage();
    QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Down(spinner));
    EXPECT_EQ(look.pixelColor(0, 18), shadow) << "sunken while pressed";
    EXPECT_EQ(look.pixelColor(0, 0), white) << "the other arrow stays raised";
    EXPECT_EQ(spinner->grab().toImage().pixelColor(0, 18), white) << "raised again after the release";
}

TEST_F(Spinner, TheSecondPressOfADoubleClickStepsAgain)
{
    // Qt reports the second press as a double-click event rather than a plain press. It must still
    // count as a full step with its own event: 1 to 2, then 2 to 3.
    UpDown* spinner = Make();
    QTest::mouseDClick(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Down(spinner));
    EXPECT_EQ(spinner->Position(), 3);
    EXPECT_EQ(m_positionsSeen, (std::vector<int>{2, 3}));
}

TEST_F(Spinner, TabPassesOverIt)
{
    // Qt's tab order follows the order of creation, so the spinner sits between the two fields and
    // Tab would stop on it if it took the focus.
    auto* name = new Edit(&m_window, {0, 0, 20, 21}, CharCase::Upper);
    UpDown* spinner = Make();
    auto* number = new Edit(&m_window, {50, 0, 20, 21}, CharCase::AsTyped);
    name->show();
    number->show();
    m_window.activateWindow();
    // A control has the keyboard focus only in the active window, so hasFocus() would be false
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_TRUE(number->hasFocus());
    Click(Down(spinner));
    EXPECT_TRUE(number->hasFocus()) << "a press on the spinner leaves the focus where it was";
}
