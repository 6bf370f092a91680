// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a control is to an accessibility client (a screen reader, a UI test tool): its role, its
// name, and which neighbouring controls are drawn as part of it rather than being objects of their own.
#pragma once

#include "platform/controls/presented_control.h"

#include <QString>
#include <functional>

class QObject;
class QWidget;

// A text worked out afresh each time a client asks for it, from what the controls show then.
using LiveText = std::function<QString()>;

struct AccessibleFace {
    AccessibleRole role = AccessibleRole::Decoration;
    LiveText name;                   // none: the caption's text
    LiveText description;            // none: no description
    LiveText text;                   // a button's text, as reviews that read text say it; none: a
                                     // button has no text, the others the caption's
    const QWidget* caption = nullptr; // the label drawn on this control, part of it: its text, and
                                      // a button's name; a button is available only while it is shown
    const QWidget* label = nullptr;  // the control whose name labels this one (screen readers say
                                     // a label beside the name or text), one that lives as long
    QObject* whole = nullptr;        // set by MergeAccessible: this control is part of `whole`
};

// Gives `control` (one of the platform's controls, or a window) its face; the face's caption
// label becomes part of the control.
void SetAccessibleFace(QWidget* control, AccessibleFace face);

// Gives `window` its face now and leaves the faces of its controls to `describe`, which runs once,
// the first time a face is asked for or an accessibility client becomes active, if `window` is
// still there: a start-up without a client never pays for it.
void DescribeWhenAsked(QWidget* window, std::function<void()> describe);

// Runs the descriptions still waiting.
void CompleteAccessibleFaces();

// `part` is drawn as part of `whole` (a control, or an AccessibleGroup, that lives as long as
// `part`) and has no object of its own.
void MergeAccessible(const QWidget* part, QObject* whole);

// Drops the face of a control that is being destroyed; every control does as it goes (control.h).
void ForgetAccessibleFace(const QWidget* control);

// Whether the platform presents `control` itself, by a face given or its default role; unlike
// DescribedFace, this leaves the waiting descriptions waiting.
bool PresentedByPlatform(const QWidget* control);

// The face of `control` as its window describes it: the descriptions still waiting run first,
// as a client that reads one control reads the window. A control not described has the face of
// its default role (control.h); none for a control that keeps Qt's object, and any other widget.
const AccessibleFace* DescribedFace(const QWidget* control);

// The text of `control` as a client reads it: what its caption label presents, or what it presents itself.
QString AccessibleCaption(const QWidget* control, const AccessibleFace& face);
