// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and sizing a label.
#include "platform/controls/label.h"

#include "platform/controls/control_watch.h"
#include "platform/controls/surface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// Text is hinted to whole pixels only while no screen is scaled, so a picture of text drawn on
// an unscaled screen shows what drawing it would show only then; one drawn on a scaled screen
// shows it on any screen of that scale.
bool OnScreenOf(const QWidget* widget, qreal ratio)
{
    if (widget->devicePixelRatioF() != ratio)
        return false;
    if (ratio != 1)
        return true;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() != 1)
            return false;
    return true;
}

} // namespace

Label::Label(QWidget* parent, QPoint position, const QString& caption, const QFont& font, QColor textColour,
             Background background, QColor backgroundColour)
    : GraphicControl(parent, AccessibleRole::Text), m_caption(caption), m_textColour(textColour), m_background(background),
      m_backgroundColour(backgroundColour)
{
    QFont unkerned = font;
    unkerned.setKerning(false);
    SetTextFont(unkerned);
    setGeometry(QRect(position, QSize(0, 0)));
    m_fitted = false; // measured when it is first shown
}

void Label::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    TellControlChanging();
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

void Label::SetCaptionPicture(const QImage& picture, qreal ratio)
{
    if (m_background != Background::Opaque)
        return;
    m_picture = picture;
    m_pictureRatio = ratio;
    m_pictureCaption = m_caption;
    m_pictureText = m_textColour;
    m_pictureFill = Fill();
    m_fitted = false;
}

QColor Label::Fill() const
{
    if (m_backgroundColour.isValid())
        return m_backgroundColour;
    const QWidget* parent = parentWidget();
    if (const auto* surface = dynamic_cast<const Surface*>(parent))
        return surface->SurfaceColour();
    return parent->palette().color(parent->backgroundRole());
}

// The picture shows what the label would draw: the same caption in the same colours, at the scale
// of the label's screen.
bool Label::PictureFits() const
{
    return !m_picture.isNull() && m_caption == m_pictureCaption && m_textColour == m_pictureText &&
           Fill() == m_pictureFill && OnScreenOf(this, m_pictureRatio);
}

// The label's size in logical pixels that the picture covers: a whole number of them, which the
// screen's scale made into the picture's pixels, each side rounded.
QSize Label::PictureSize() const
{
    return m_pictureRatio == 1 ? m_picture.size() : (QSizeF(m_picture.size()) / m_pictureRatio).toSize();
}

bool Label::ShowsCaptionPicture() const { return PictureFits() && size() == PictureSize(); }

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
    if (PictureFits()) {
        resize(PictureSize());
        return;
    }
    const QFontMetrics metrics(TextFont());
    int width = 0;
    for (QChar ch : m_caption)
        width += metrics.horizontalAdvance(ch);
    resize(width, metrics.height());
}

// Character positions follow the drawing: advances added up from the left edge, unkerned.
QRect Label::CharacterBox(int offset) const
{
    if (offset < 0 || offset >= m_caption.size())
        return {};
    const QFontMetrics metrics(TextFont());
    int left = 0;
    for (int k = 0; k < offset; ++k)
        left += metrics.horizontalAdvance(m_caption.at(k));
    return QRect(left, 0, metrics.horizontalAdvance(m_caption.at(offset)), height());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (ShowsCaptionPicture()) {
        if (m_pictureRatio == 1)
            painter.drawImage(0, 0, m_picture);
        else
            DrawDevicePixels(painter, m_picture);
        return;
    }
    const QFont& font = TextFont();
    if (m_background == Background::Opaque)
        painter.fillRect(rect(), Fill());
    painter.setPen(m_textColour);
    painter.setFont(font);
    painter.drawText(0, QFontMetrics(font).ascent(), m_caption);
}
