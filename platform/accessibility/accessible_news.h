// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says unasked: a handler hands the words for what it did to the news
// listener, which by default says them once to the screen readers, after the clients have been
// told what the handler changed.
#pragma once

#include <QString>
#include <functional>

class QWidget;

using NewsListener = std::function<void(QWidget* window, const QString& words)>;

// Puts `listener` in place of the news listener in force and returns the one it replaced (none
// stands for the default). Tests install a recording one.
NewsListener InstallNewsListener(NewsListener listener);

// Whether anyone hears news: a screen reader, or a listener in the default's place. A handler
// makes no words while nobody does, so a game without a screen reader pays nothing for them.
bool NewsHeard();

// Hands `words` (none: nothing to say) from `window` to the news listener.
void TellNews(QWidget* window, const QString& words);

// Says `message` to the screen readers now, as coming from `window`.
void Announce(QWidget* window, const QString& message);
