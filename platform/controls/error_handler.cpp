// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The error handler in force, the message box it shows by default, and the handler wrapper.
#include "platform/controls/error_handler.h"

#include "platform/code_page/text_code_page.h"
#include "platform/controls/control_watch.h"
#include "platform/controls/font_setup.h"
#include "platform/files/platform_error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

ErrorHandler& CurrentHandler()
{
    static ErrorHandler handler = ShowErrorBox;
    return handler;
}

} // namespace

ErrorHandler InstallErrorHandler(ErrorHandler handler) { return std::exchange(CurrentHandler(), std::move(handler)); }

void ReportError(const std::string& text) { CurrentHandler()(text); }

void RunHandler(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
}

std::string MessageBoxText(const std::string& text)
{
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        return text + ".";
    return text;
}

QString ApplicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

void ShowErrorBox(const std::string& text)
{
    EnsureBundledFonts();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), FromWindows1252(MessageBoxText(text)), QMessageBox::Ok);
    // While the box is open no click reaches the window, so no button can be pressed.
    TellControlChanging();
    box.exec();
    TellControlChanging();
}
