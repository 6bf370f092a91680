// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keyboard focus where no control holds it: activating the window again leaves it
// on the window, where the toolkit would hand it to the first control of the tab order.
#include "platform/controls/keyboard_focus.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Another window takes the activation and gives it back, as a closed message box does.
void Reactivate(QWidget& window)
{
    QWidget other;
    other.setGeometry(0, 0, 50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.hide();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace

TEST(KeyboardFocus, ActivationNeverMovesTheFocusIntoTheFirstControl)
{
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    second->move(0, 40);
    new KeyboardFocus(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), &window) << "the first activation gave a control the focus";

    second->setFocus(Qt::MouseFocusReason);
    Reactivate(window);
    EXPECT_TRUE(second->hasFocus()) << "the focus did not come back to the control that held it";

    second->clearFocus(); // the window is left with no focus of its own
    Reactivate(window);
    EXPECT_FALSE(first->hasFocus());
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Tab, Qt::Key_B}) // Tab too: into the first field, as it should
        QTest::keyClick(window.windowHandle(), key);
    EXPECT_EQ(first->text().toStdString(), "b") << "the first key already reached a field";
    EXPECT_EQ(second->text().toStdString(), "");
}
