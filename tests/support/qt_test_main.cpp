// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the window tests: one QApplication (offscreen unless told otherwise) for all tests.

#include "platform/controls/font_setup.h"
#include "tests/support/test_desktop.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Windows' own platform on Windows (Wine passes no QT_QPA_PLATFORM on), else offscreen.
    TakeADesktopOfItsOwn();
    DrawAsEverySystemDoes();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
