// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line edit field with a change event on every change of its text, by typing or by code.
#pragma once

#include "platform/controls/viewed_control.h"

#include <QString>
#include <functional>

class QLineEdit;

enum class CharCase { AsTyped, Upper };

// Its view, a Qt line edit, is made when it is first shown (viewed_control.h); until then the
// control keeps the text.
class Edit : public ViewedControl {
public:
    // Upper: typed and pasted letters become capitals where Windows-1252 has them; characters the
    // code page lacks cannot be entered at all (a name can only hold what the place file can store).
    Edit(QWidget* parent, QRect geometry, CharCase charCase);

    // Runs after every change of the text, by typing or by SetText; never when it stays the same.
    void SetOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

    // Setting the text the field already holds is no change.
    void SetText(const QString& text);
    QString Text() const;

    // The Qt line edit that shows and takes the text; none until the control is first shown. It
    // presents itself as the field, named by the field's accessible name.
    QLineEdit* Line() const;

protected:
    QWidget* NewView() override;

private:
    class TypedLine;

    std::function<void()> m_onChange;
    CharCase m_charCase;
    QString m_text; // until the view is made
};
