// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A label: one line of text in its own font and colour, sized to its text when it is shown,
// opaque on a background colour or transparent.
#pragma once

#include "platform/controls/graphic_control.h"

#include <QFont>
#include <QImage>
#include <QString>

enum class Background { Opaque, Transparent };

class Label : public GraphicControl {
public:
    // An opaque label fills its rectangle with `background` (its parent's colour by default).
    Label(QWidget* parent, QPoint position, const QString& caption, const QFont& font, QColor textColour,
          Background background, QColor backgroundColour = QColor());

    void SetCaption(const QString& caption);
    const QString& Caption() const { return m_caption; }
    void SetTextColour(QColor colour);
    QColor TextColour() const { return m_textColour; }

    // A picture of this opaque label exactly as it draws itself now on a screen of `ratio`, in
    // that screen's device pixels, made beforehand. While the caption and colours stay as they are
    // now and the label is on a screen of that scale (unscaled: while no screen is scaled), the
    // label takes the picture's size and shows the picture instead of measuring and drawing text.
    void SetCaptionPicture(const QImage& picture, qreal ratio = 1);
    // Whether the label shows its caption picture rather than drawing its text.
    bool ShowsCaptionPicture() const;

    // Its caption, each character where the label draws it.
    QString PresentedText() const override { return m_caption; }
    QRect CharacterBox(int offset) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitToText();
    QColor Fill() const;
    bool PictureFits() const;
    QSize PictureSize() const;

    QString m_caption;
    QColor m_textColour;
    Background m_background;
    QColor m_backgroundColour;
    bool m_fitted = false; // sized to the caption it has
    // The caption picture and the caption and colours it shows.
    QImage m_picture;
    qreal m_pictureRatio = 1;
    QString m_pictureCaption;
    QColor m_pictureText;
    QColor m_pictureFill;
};
