// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control: one bitmap, drawn unscaled at the top-left or stretched by whole pixels, with
// the colour of its bottom-left pixel see-through when the control is transparent.
#pragma once

#include "platform/graphic_control.h"

#include <QImage>
#include <string>

enum class Stretch { No, Yes };
enum class SeeThrough { No, Yes };

class Picture : public GraphicControl {
public:
    Picture(QWidget* parent, QRect geometry, Stretch stretch, SeeThrough seeThrough);

    void SetPicture(const QImage& image);

    // Loads a bitmap file; a failure raises and leaves the picture it showed before.
    void LoadFromFile(const std::string& fileName);

    const QImage& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Prepare();

    Stretch m_stretch;
    SeeThrough m_seeThrough;
    QImage m_image;      // as given
    QImage m_prepared;   // masked and scaled, ready to draw
    QSize m_preparedFor; // the control's size m_prepared was made for
};

// `image` as drawn at `size`, by dropping or repeating whole pixels: target pixel (x, y) shows
// source pixel (x * width / target width, y * height / target height), rounded down. With
// see-through, every pixel of the colour of the source's bottom-left pixel is transparent.
QImage PreparePicture(const QImage& image, QSize size, SeeThrough seeThrough);
