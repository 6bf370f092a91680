// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line edit field with a change event on every change of its text, by typing or by code.
#pragma once

#include "platform/control.h"

#include <QLineEdit>
#include <functional>

enum class CharCase { AsTyped, Upper };

class Edit : public Control<QLineEdit> {
public:
    // Upper: typed and pasted letters become capitals where Windows-1252 has them; characters the
    // code page lacks cannot be entered at all (a name can only hold what the place file can store).
    Edit(QWidget* parent, QRect geometry, CharCase charCase);

    // Runs after every change of the text, by typing or by SetText; never when it stays the same.
    void SetOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

    // Setting the text the field already holds is no change.
    void SetText(const QString& text);
    QString Text() const { return text(); }
    // Where the caret is drawn, in the field's coordinates.
    QRect CaretRect() const { return cursorRect(); }

private:
    std::function<void()> m_onChange;
};
