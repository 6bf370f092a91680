// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A control whose Qt widget, its view, is made when the control is first shown: for controls that
// start hidden and whose Qt widgets cost much to make (the editor's fields and list, which made at
// start-up cost more instructions and memory than the rest of the window's controls together).
// The control holds its state until then. The view lies in the control's place, beside it in the
// same parent and just beneath it, and the control lets the mouse through to it: clicks, the
// focus and so keys go to the view, which takes the control's place in the tab order, has its
// font and a text field's system colours, and is shown and hidden with it. Screen readers meet the view; the control is only its place.
#pragma once

#include "platform/controls/control.h"

#include <QPointer>

class ViewedControl : public Control<QWidget> {
public:
    // The view; none until the control is first shown.
    QWidget* View() const { return m_view; }

protected:
    ViewedControl(QWidget* parent, QRect geometry);
    // The view goes with the control; it may have gone first, as a parent deletes its children in
    // their stacking order.
    ~ViewedControl() override;

    // Makes the view, a child of the control's parent, with the control's state.
    virtual QWidget* NewView() = 0;

    bool event(QEvent* event) override;

private:
    QPointer<QWidget> m_view;
};
