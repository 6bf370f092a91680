// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a control presents of itself to whoever describes it to accessibility clients: the role
// it is met as until its window describes it, its name and text, where each character of that
// text is drawn, and the presses it takes. The describer reads a control only through this.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <optional>

enum class AccessibleRole {
    Decoration, // only drawn: no object of its own
    Window,     // the window, named by its title
    Group,      // a panel that holds other controls
    Button,     // a push button: its press action runs what a click on it runs
    Text,       // a label: its text is its caption
    Alert,      // a text that is announced when it appears
    Picture,
    SpinButton, // an up-down spinner: its position as value, and one step action each way
    Field,      // an edit field's text box: an editable text
};
inline constexpr int kAccessibleRoleCount = int(AccessibleRole::Field) + 1;

// A press a client asks for: a click, or one step of a value up or down its range.
enum class Press { Click, Raise, Lower };

// A value between two limits, the lower first, whatever way the control's arrows run.
struct PresentedRange {
    int value;
    int lowest;
    int highest;
};

class PresentedControl {
public:
    AccessibleRole DefaultRole() const { return m_role; }

    // The name it gives itself; none for a control its window names.
    virtual QString PresentedName() const { return {}; }
    // The text it draws (a label's caption); none for a control that draws none.
    virtual QString PresentedText() const { return {}; }
    // Where character `offset` of that text is drawn, in the control's own coordinates; none
    // outside the text.
    virtual QRect CharacterBox(int offset) const
    {
        (void)offset;
        return {};
    }
    // The value of a control that has one.
    virtual std::optional<PresentedRange> Range() const { return std::nullopt; }
    // Carries out `press` at once, as the user's click or step does; false for a press the
    // control does not take. Whether a click could land is for the caller to ask (click_reach.h).
    virtual bool PressNow(Press press)
    {
        (void)press;
        return false;
    }

protected:
    explicit PresentedControl(AccessibleRole role) : m_role(role) {}
    virtual ~PresentedControl() = default;

private:
    AccessibleRole m_role;
};

// What `object` presents, if it is a control that presents itself.
inline const PresentedControl* PresentedOf(const QObject* object) { return dynamic_cast<const PresentedControl*>(object); }
inline PresentedControl* PresentedOf(QObject* object) { return dynamic_cast<PresentedControl*>(object); }
