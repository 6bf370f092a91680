// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the application, the window, and the event loop until the window closes.
#include "main_window/artwork.h"
#include "main_window/main_window.h"
#include "platform/controls/font_setup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    DrawAsEverySystemDoes();
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("nl.vendrimo.Vendrimo"); // the menu entry the window belongs to
    RegisterBundledFonts();
    TForm1 form;
    form.ShowCentred();
    return application.exec();
}
