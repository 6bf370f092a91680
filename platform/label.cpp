// Painting and sizing a label.
#include "platform/label.h"

#include <QFontMetrics>
#include <QPainter>

Label::Label(QWidget* parent, QPoint position, const QString& caption, const QFont& font, QColor textColour,
             Background background, QColor backgroundColour)
    : GraphicControl(parent), m_caption(caption), m_textColour(textColour), m_background(background),
      m_backgroundColour(backgroundColour)
{
    setFont(font);
    move(position);
    FitToText();
}

void Label::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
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

void Label::FitToText()
{
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(m_caption), metrics.height());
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
