// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What every control of the platform does, whichever Qt class it is made from. Each control
// class derives from Control<its Qt class>, whose one constructor takes what differs, so no
// control can leave a duty out:
// - it is stacked as it is created (stacking.h);
// - it presents itself to whoever describes it (presented_control.h), by the role named here
//   until its window describes it (a control whose Qt widget is its view is met there:
//   viewed_control.h);
// - the controls' watcher is told when it goes, and by SetShown before it shows or hides
//   (control_watch.h);
// - the bundled fonts are there before its text is measured or drawn: by TextFont() for a
//   control that draws its own text, and before the first show of one whose text Qt draws.
#pragma once

#include "platform/controls/font_setup.h"
#include "platform/controls/presented_control.h"
#include "platform/controls/stacking.h"

#include <QEvent>
#include <QFont>
#include <QWidget>
#include <optional>

// Who lays out and draws a control's text: the control itself (by TextFont(); also a control
// without text), or Qt (the view of an edit field or a list).
enum class TextDrawing { ByControl, ByQt };

// The duties' work, the same for every Qt class.
void BeginControl(QWidget* control, ControlKind kind);
void EndControl(const QWidget* control);
void ShowControl(QWidget* control, bool shown);

template <typename QtWidget>
class Control : public QtWidget, public PresentedControl {
public:
    // Setting the visibility the control already has changes nothing.
    void SetShown(bool shown) { ShowControl(this, shown); }
    bool Shown() const { return !this->isHidden(); }

    // The font the control's text is measured and drawn in, with the bundled fonts added.
    const QFont& TextFont() const
    {
        EnsureBundledFonts();
        return m_textFont ? *m_textFont : this->font();
    }

protected:
    // A control that draws its own text keeps its font here rather than as the widget's: Qt
    // resolves a widget's font against its parent's and tells it of the change, which cost the
    // start-up of the window's 57 labels 0.15 million instructions, for a font only this control reads.
    void SetTextFont(const QFont& font) { m_textFont = font; }

    Control(QWidget* parent, ControlKind kind, AccessibleRole role, TextDrawing text)
        : QtWidget(parent), PresentedControl(role), m_text(text)
    {
        BeginControl(this, kind);
    }
    ~Control() override { EndControl(this); }

    bool event(QEvent* event) override
    {
        if (m_text == TextDrawing::ByQt && event->type() == QEvent::Show)
            EnsureBundledFonts();
        return QtWidget::event(event);
    }

private:
    TextDrawing m_text;
    std::optional<QFont> m_textFont;
};
