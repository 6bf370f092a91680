// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a picture: the see-through mask is made once per picture and scaled with it.
#include "platform/picture.h"

#include "platform/picture_file.h"

#include <QPainter>
#include <vector>

// PreparePicture does the masking and scaling ahead of time, and Picture keeps its result beside
// the image it was given. Setting a picture or resizing a stretched one prepares again from that
// given image, so repeated resizing loses no detail. Painting only copies the result.
QImage PreparePicture(const QImage& image, QSize size, SeeThrough seeThrough)
{
    if (image.isNull() || size.isEmpty())
        return {};
    if (seeThrough == SeeThrough::No && size == image.size())
        return image;
    // The loops read pixels as 32-bit QRgb, so any other layout is converted first.
    const bool plain = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage source = plain ? image : image.convertToFormat(QImage::Format_RGB32);
    const int width = source.width();
    const int height = source.height();
    const QRgb opaque = 0xFF000000u;
    // Read from the unscaled source, since shrinking may drop this pixel. Alpha is forced to full
    // here and below, so only colours are compared.
    const QRgb key = reinterpret_cast<const QRgb*>(source.constScanLine(height - 1))[0] | opaque;
    const bool mask = seeThrough == SeeThrough::Yes;
    QImage prepared(size, mask ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    std::vector<int> column(size_t(size.width()));
    // Worked out once and reused for each row: width 3 drawn at 6 takes columns 0, 0, 1, 1, 2, 2.
    for (int x = 0; x < size.width(); ++x)
        column[size_t(x)] = int(qint64(x) * width / size.width());
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(int(qint64(y) * height / size.height())));
        auto* to = reinterpret_cast<QRgb*>(prepared.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = from[column[size_t(x)]] | opaque;
            to[x] = mask && pixel == key ? 0 : pixel;
        }
    }
    return prepared;
}

Picture::Picture(QWidget* parent, QRect geometry, Stretch stretch, SeeThrough seeThrough)
    : GraphicControl(parent), m_stretch(stretch), m_seeThrough(seeThrough)
{
    setGeometry(geometry);
}

void Picture::SetPicture(const QImage& image)
{
    m_image = image;
    Prepare();
    update();
}

// Loading finishes before SetPicture runs, so an exception leaves both images untouched.
void Picture::LoadFromFile(const std::string& fileName) { SetPicture(LoadPictureFile(fileName)); }

void Picture::Prepare()
{
    m_prepared = PreparePicture(m_image, m_stretch == Stretch::Yes ? size() : m_image.size(), m_seeThrough);
    m_preparedFor = size();
}

void Picture::resizeEvent(QResizeEvent*)
{
    // Without stretching the result depends on the image's size alone.
    if (m_stretch == Stretch::Yes && size() != m_preparedFor)
        Prepare();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (m_prepared.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_prepared);
}
