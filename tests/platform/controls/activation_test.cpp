// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's first activation: its handler runs exactly once, whether the window system
// activates the window or the fallback stands in for an activation that never comes.
#include "platform/controls/activation.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(FirstActivation, RunsOnceWhetherTheWindowIsActivatedOrNot)
{
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "activated" : "never activated: the fallback runs it");
        QWidget window;
        int runs = 0;
        auto* activation = new FirstActivation(&window, [&runs] { ++runs; });
        if (shown) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
        activation->RequestActivation(200);
        if (shown) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            EXPECT_EQ(runs, 1) << "not run at the activation";
        }
        QTest::qWait(400); // past the fallback
        window.show();
        window.activateWindow();
        QTest::qWait(50);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(activation->HasRun());
    }
}
