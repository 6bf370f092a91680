// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one path by which failures reach the user: handlers run through RunHandler, and whatever
// they raise goes to the application's error handler, which by default shows a message box.
#pragma once

#include <functional>
#include <string>

class QString;

using ErrorHandler = std::function<void(const std::string& text)>;

// Puts `handler` in place of the current error handler and returns the one it replaced.
// Tests install a recording handler so that nothing modal runs.
ErrorHandler InstallErrorHandler(ErrorHandler handler);

// Runs one event handler to completion; a failure ends it there and is handed to the error handler.
void RunHandler(const std::function<void()>& handler);

// Hands `text` to the error handler in force.
void ReportError(const std::string& text);

// The default error handler: a message box with an error icon and one OK button.
void ShowErrorBox(const std::string& text);

// The box's text: a full stop is added when the last character sorts after "." in byte order.
std::string MessageBoxText(const std::string& text);

// The program file's name without its extension, in lower case after the first letter.
QString ApplicationTitle();
