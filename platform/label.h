// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A label: one line of text in its own font and colour, sized to its text when it is shown,
// opaque on a background colour or transparent.
#pragma once

#include "platform/graphic_control.h"

#include <QFont>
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitToText();

    QString m_caption;
    QColor m_textColour;
    Background m_background;
    QColor m_backgroundColour;
    bool m_fitted = false; // sized to the caption it has
};
