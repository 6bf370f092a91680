// Drawing a picture: the see-through mask is made once per picture and scaled with it.
#include "platform/picture.h"

#include "platform/picture_file.h"

#include <QPainter>

QImage ScaleByWholePixels(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty() || image.size() == size)
        return image;
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage scaled(size, QImage::Format_ARGB32);
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(int(qint64(y) * sourceHeight / size.height())));
        auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[qint64(x) * sourceWidth / size.width()];
    }
    return scaled;
}

QImage WithSeeThroughColour(const QImage& image)
{
    if (image.isNull())
        return image;
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb seeThrough = masked.pixel(0, masked.height() - 1) | 0xFF000000u;
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] | 0xFF000000u) == seeThrough)
                line[x] = 0;
    }
    return masked;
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

void Picture::LoadFromFile(const std::string& fileName) { SetPicture(LoadPictureFile(fileName)); }

void Picture::Prepare()
{
    const QImage masked = m_seeThrough == SeeThrough::Yes ? WithSeeThroughColour(m_image) : m_image;
    m_prepared = m_stretch == Stretch::Yes ? ScaleByWholePixels(masked, size()) : masked;
}

void Picture::resizeEvent(QResizeEvent*)
{
    if (m_stretch == Stretch::Yes)
        Prepare();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (m_prepared.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_prepared);
}
