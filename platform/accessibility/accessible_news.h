// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says unasked: after a handler has changed the controls, the window's news
// gives the words for what changed, and they go out once as an announcement.
#pragma once

#include <QString>
#include <memory>

class QWidget;

// Reads what the window shows that is news when it changes.
class AccessibleNews {
public:
    virtual ~AccessibleNews() = default;
    // Before the first change a handler makes: what the window shows now.
    virtual void Remember() = 0;
    // Once the handler has finished: the words for what changed since Remember (empty for nothing
    // worth saying); what the window now shows is remembered.
    virtual QString Tell() = 0;
};

// `window`'s news, kept while the window lives.
void SetAccessibleNews(QWidget* window, std::unique_ptr<AccessibleNews> news);

// Called by the change tracker: before a handler's first change, and once it has finished.
void RememberAccessibleNews();
void TellAccessibleNews();

// Says `message` to the screen readers now, as coming from `window`.
void Announce(QWidget* window, const QString& message);
