// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The control's view made at its first show, and kept in its place from then on.
#include "platform/controls/viewed_control.h"

#include "platform/controls/system_colours.h"

#include <QStyle>

ViewedControl::ViewedControl(QWidget* parent, QRect geometry)
    : Control(parent, ControlKind::Windowed, AccessibleRole::Decoration, TextDrawing::ByQt)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus); // a place in the tab order, which the view takes
}

ViewedControl::~ViewedControl() { delete m_view.data(); }

bool ViewedControl::event(QEvent* event)
{
    // Control's handling first: the bundled fonts are there before the view lays out its text.
    const bool handled = Control::event(event);
    switch (event->type()) {
    case QEvent::Show:
        if (!m_view) {
            m_view = NewView();
            // The style's own colours, not the desktop's, so that every machine draws the same
            // frames, scroll bars and selection; then a text field's.
            QPalette colours = m_view->style()->standardPalette();
            colours.setColor(QPalette::Window, kButtonFace); // its frame's shades, as on the face it lies on
            colours.setColor(QPalette::Base, kWindowColour);
            colours.setColor(QPalette::Text, kWindowText);
            m_view->setPalette(colours);
            m_view->setGeometry(geometry());
            m_view->setFont(font());
            m_view->stackUnder(this);
            QWidget::setTabOrder(this, m_view);
            setFocusProxy(m_view);
        }
        m_view->show();
        break;
    case QEvent::Hide:
        if (m_view && isHidden()) // hidden itself, not with its parent
            m_view->hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (m_view)
            m_view->setGeometry(geometry());
        break;
    case QEvent::FontChange:
        if (m_view)
            m_view->setFont(font());
        break;
    default:
        break;
    }
    return handled;
}
