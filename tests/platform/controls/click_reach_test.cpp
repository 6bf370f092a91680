// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a click could reach a control, as the window's own hit test decides: a sliver left
// uncovered is enough, a label drawn on it counts as the control, and a hidden one takes nothing.
#include "platform/controls/click_reach.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class Reach : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(200, 100);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    QWidget m_window;
    Picture* m_button = new Picture(&m_window, {10, 10, 40, 20}, Stretch::No, SeeThrough::No);
};

} // namespace

TEST_F(Reach, ASliverLeftUncoveredStillTakesAClick)
{
    struct Case {
        QRect cover;
        bool reachable;
    };
    const Case cases[] = {
        {{10, 10, 36, 20}, true},  // the right 4 pixels stay free
        {{10, 10, 40, 19}, true},  // the bottom row stays free
        {{10, 10, 40, 20}, false}, // all of it covered
        {{0, 0, 200, 100}, false},
    };
    auto* cover = new Panel(&m_window, {});
    cover->show();
    for (const Case& c : cases) {
        cover->setGeometry(c.cover);
        EXPECT_EQ(ClickCanReach(m_button), c.reachable) << c.cover.width() << "x" << c.cover.height();
    }
}

TEST_F(Reach, ItsCaptionCountsAsTheControlAndAHiddenControlTakesNothing)
{
    QFont large;
    large.setPixelSize(30);
    auto* caption = new Label(&m_window, {8, 6}, "WWWWWW", large, Qt::white, Background::Opaque);
    caption->show();
    ASSERT_TRUE(caption->geometry().contains(m_button->geometry()));
    EXPECT_FALSE(ClickCanReach(m_button));
    EXPECT_TRUE(ClickCanReach(m_button, caption));
    m_button->SetShown(false);
    EXPECT_FALSE(ClickCanReach(m_button, caption));
}
