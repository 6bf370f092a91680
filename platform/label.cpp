// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and sizing a label.
#include "platform/label.h"

#include "platform/accessible_events.h"

#include <QFontMetrics>
#include <QPainter>

Label::Label(QWidget* parent, QPoint position, const QString& caption, const QFont& font, QColor textColour,
             Background background, QColor backgroundColour)
    : GraphicControl(parent), m_caption(caption), m_textColour(textColour), m_background(background),
      m_backgroundColour(backgroundColour)
{
    QFont unkerned = font;
    unkerned.setKerning(false);
    setFont(unkerned);
    setGeometry(QRect(position, QSize(0, 0)));
    m_fitted = false; // measured when it is first shown
}

void Label::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    NoteAccessibleChange();
    m_caption = caption;
    m_fitted = false;
    if (isVisible())
        FitToText();
    update();
}

void Label::SetTextColour(QColor colour)
{
    if (colour == m_textColour)
        return;
    m_textColour = colour;
    update();
}

// The width is the sum of the characters' advances: captions are drawn without kerning, and
// this needs no text shaping, which would cost more than everything else a label does.
// A label is measured only once it is about to be seen: measuring loads the glyphs of its font,
// and the window starts with many labels hidden (the banner, the slots, the editor panel).
void Label::showEvent(QShowEvent*)
{
    if (!m_fitted)
        FitToText();
}

void Label::FitToText()
{
    m_fitted = true;
    const QFontMetrics metrics(font());
    int width = 0;
    for (QChar ch : m_caption)
        width += metrics.horizontalAdvance(ch);
    resize(width, metrics.height());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_background == Background::Opaque) {
        const QColor fill = m_backgroundColour.isValid() ? m_backgroundColour
                                                         : parentWidget()->palette().color(parentWidget()->backgroundRole());
        painter.fillRect(rect(), fill);
    }
    painter.setPen(m_textColour);
    painter.setFont(font());
    painter.drawText(0, QFontMetrics(font()).ascent(), m_caption);
}
