// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a picture: the see-through mask is made once per picture and scaled with it; the
// pixels for a scaled screen are made once, at the first paint there.
#include "platform/controls/picture.h"

#include "platform/pictures/picture_file.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

// The device pixels a picture of `size` covers on a screen of `ratio`.
QSize DeviceSize(QSize size, qreal ratio) { return (QSizeF(size) * ratio).toSize(); }

} // namespace

QImage PreparePicture(const QImage& image, QSize size, SeeThrough seeThrough)
{
    if (image.isNull() || size.isEmpty())
        return {};
    if (seeThrough == SeeThrough::No && size == image.size())
        return image;
    const bool plain = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage source = plain ? image : image.convertToFormat(QImage::Format_RGB32);
    const int width = source.width();
    const int height = source.height();
    const QRgb key = reinterpret_cast<const QRgb*>(source.constScanLine(height - 1))[0] | kOpaque;
    const bool mask = seeThrough == SeeThrough::Yes;
    QImage prepared(size, mask ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    std::vector<int> column(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        column[size_t(x)] = int(qint64(x) * width / size.width());
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(int(qint64(y) * height / size.height())));
        auto* to = reinterpret_cast<QRgb*>(prepared.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = from[column[size_t(x)]] | kOpaque;
            to[x] = mask && pixel == key ? 0 : pixel;
        }
    }
    return prepared;
}

Picture::Picture(QWidget* parent, QRect geometry, Stretch stretch, SeeThrough seeThrough)
    : GraphicControl(parent, AccessibleRole::Picture), m_stretch(stretch), m_seeThrough(seeThrough)
{
    setGeometry(geometry);
}

void Picture::SetPicture(const QImage& image, const QImage& doubleSize)
{
    m_givenPrepared = false;
    m_fromFile = false;
    m_runs = {};
    m_image = image;
    m_double = doubleSize;
    Prepare();
    update();
}

void Picture::SetPreparedPicture(const QImage& image, const QImage& doubleSize)
{
    m_givenPrepared = true;
    m_fromFile = false;
    m_runs = {};
    m_image = image;
    m_double = doubleSize;
    m_own = {image, doubleSize, QImage(), 0, {}, {}};
    m_preparedFor = size();
    update();
}

void Picture::SetPreparedPicture(const RunPicture& runs, const QImage& doubleSize)
{
    m_givenPrepared = true;
    m_fromFile = false;
    m_runs = runs;
    m_image = QImage();
    m_double = doubleSize;
    m_own = {QImage(), doubleSize, QImage(), 0, runs, {}};
    m_preparedFor = size();
    update();
}

void Picture::SetStackedPicture(std::vector<Picture*> below, const RunPicture& stacked, const RunPicture& doubleSize)
{
    for (Picture* picture : below)
        picture->m_stackTop = this;
    m_stackBelow = std::move(below);
    m_stack = {QImage(), QImage(), QImage(), 0, stacked, {}};
    if (doubleSize)
        m_stack.made.push_back({2, QImage(), doubleSize});
    update();
}

void Picture::AddScreenPixels(const ScreenPixels& pixels)
{
    m_own.made.push_back(pixels);
    m_own.ratio = 0;
    update();
}

void Picture::AddStackedScreenPixels(const ScreenPixels& pixels)
{
    m_stack.made.push_back(pixels);
    m_stack.ratio = 0;
    update();
}

void Picture::LoadFromFile(const std::string& fileName)
{
    SetPicture(LoadPictureFile(fileName));
    m_fromFile = true;
}

void Picture::Prepare()
{
    m_own = {PreparePicture(m_image, m_stretch == Stretch::Yes ? size() : m_image.size(), m_seeThrough), QImage(), QImage(), 0, {}, {}};
    m_preparedFor = size();
}

void Picture::resizeEvent(QResizeEvent*)
{
    if (m_stretch == Stretch::Yes && size() != m_preparedFor && !m_givenPrepared)
        Prepare();
}

// Made only when a scaled screen asks for it, so that a screen at ratio 1 never reads it.
const QImage& Picture::PreparedDouble()
{
    if (m_own.atTwo.isNull() && !m_double.isNull())
        m_own.atTwo = PreparePicture(m_double, m_stretch == Stretch::Yes ? 2 * size() : m_double.size(), m_seeThrough);
    return m_own.atTwo;
}

// At ratio 1 the picture itself; pixels made for the ratio where there are any that fit; at 2
// the double-size one; in between and above, the double-size one scaled smoothly to the device's
// pixels. Premultiplied scaling blends the edges of the see-through parts with transparency,
// never with the see-through colour. A picture without a double-size one is drawn as it is, and
// the painter scales it by whole pixels.
const QImage& Picture::OnScreen(Drawing& drawing, qreal ratio)
{
    if (drawing.ratio == ratio)
        return drawing.onScreen;
    const QSize device = DeviceSize(drawing.Size(), ratio);
    if (const ScreenPixels* made = MadeFor(drawing, ratio)) {
        drawing.onScreen = made->runs ? Unpacked(made->runs) : made->pixels;
        drawing.ratio = ratio;
        return drawing.onScreen;
    }
    // A stretched picture stretches the pixels made for the screen by whole pixels, as it
    // stretches its own at ratio 1.
    for (const ScreenPixels& made : drawing.made)
        if (m_stretch == Stretch::Yes && made.ratio == ratio && !made.pixels.isNull()) {
            drawing.onScreen = PreparePicture(made.pixels, device, m_seeThrough);
            drawing.ratio = ratio;
            return drawing.onScreen;
        }
    const ScreenPixels* twice = MadeFor(drawing, 2);
    const bool doubled = ratio != 1 && (!drawing.atTwo.isNull() || twice);
    QImage pixels = !doubled ? (drawing.runs ? Unpacked(drawing.runs) : drawing.atOne)
                    : !drawing.atTwo.isNull() ? drawing.atTwo
                    : twice->runs ? Unpacked(twice->runs) : twice->pixels;
    if (pixels.format() == QImage::Format_Indexed8)
        pixels = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (doubled && pixels.size() != device)
        pixels = pixels.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    drawing.onScreen = pixels;
    drawing.ratio = ratio;
    return drawing.onScreen;
}

const ScreenPixels* Picture::MadeFor(const Drawing& drawing, qreal ratio)
{
    const QSize device = DeviceSize(drawing.Size(), ratio);
    for (const ScreenPixels& made : drawing.made)
        if (made.ratio == ratio && made.Size() == device)
            return &made;
    return nullptr;
}

bool Picture::DrawsStack() const
{
    if (m_stackBelow.empty() || isHidden())
        return false;
    for (const Picture* picture : m_stackBelow)
        if (picture->isHidden())
            return false;
    const QObjectList& siblings = parentWidget()->children();
    const qsizetype top = siblings.indexOf(this);
    for (qsizetype i = siblings.indexOf(m_stackBelow.front()) + 1; i >= 1 && i < top; ++i) {
        const auto* widget = qobject_cast<const QWidget*>(siblings.at(i));
        if (widget && !widget->isHidden() && widget->geometry().intersects(geometry()) &&
            std::find(m_stackBelow.begin(), m_stackBelow.end(), widget) == m_stackBelow.end())
            return false;
    }
    return true;
}

namespace {

// Whether the painter puts the control's pixels on the device's at `ratio` device pixels each,
// only moving them: then runs made for that ratio can be put on the device's pixels one to one.
bool OneToOne(const QPainter& painter, qreal ratio)
{
    const QTransform device = painter.deviceTransform();
    return device.type() <= QTransform::TxScale && device.m11() == ratio && device.m22() == ratio;
}

// Draws the runs onto the device's pixels where it can; otherwise unpacks the rows of `runs`
// that `area` covers, a band of rows at a time, and draws them.
void DrawRuns(QPainter& painter, const RunPicture& runs, QRect area)
{
    if (OneToOne(painter, 1) && DrawRunsOnDevice(painter, runs, DeviceOrigin(painter)))
        return;
    constexpr int kBandRows = 32;
    const int top = std::max(area.top(), 0);
    const int end = std::min(area.bottom() + 1, runs.height);
    QImage band = UnpackBand(runs, kBandRows);
    for (int y = top; y < end; y += kBandRows) {
        const int rows = std::min(kBandRows, end - y);
        UnpackRows(runs, y, rows, band);
        painter.drawImage(QPoint(0, y), band, QRect(0, 0, runs.width, rows));
    }
}

// The same on a scaled screen, with runs made for its device pixels: the rows of them that `area`
// (logical) covers, one to one.
void DrawDeviceRuns(QPainter& painter, const RunPicture& runs, QRect area, qreal ratio)
{
    if (OneToOne(painter, ratio) && DrawRunsOnDevice(painter, runs, DeviceOrigin(painter)))
        return;
    constexpr int kBandRows = 32;
    const int top = std::max(int(std::floor(area.top() * ratio)) - 1, 0);
    const int end = std::min(int(std::ceil((area.bottom() + 1) * ratio)) + 1, runs.height);
    QImage band = UnpackBand(runs, kBandRows);
    for (int y = top; y < end; y += kBandRows) {
        const int rows = std::min(kBandRows, end - y);
        UnpackRows(runs, y, rows, band);
        DrawDevicePixels(painter, band, QPoint(0, y), QRect(0, 0, runs.width, rows));
    }
}

} // namespace

void Picture::paintEvent(QPaintEvent* event)
{
    if (m_stackTop && m_stackTop->DrawsStack())
        return; // the top of the stack draws these pixels
    const bool stacked = DrawsStack();
    Drawing& drawing = stacked ? m_stack : m_own;
    if (drawing.Size().isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1 && drawing.runs) {
        QPainter painter(this);
        DrawRuns(painter, drawing.runs, event->rect());
        return;
    }
    if (ratio != 1) {
        if (const ScreenPixels* made = MadeFor(drawing, ratio); made && made->runs) {
            QPainter painter(this);
            DrawDeviceRuns(painter, made->runs, event->rect(), ratio);
            return;
        }
    }
    if (!stacked && ratio != 1 &&
        std::none_of(m_own.made.begin(), m_own.made.end(), [ratio](const ScreenPixels& made) { return made.ratio == ratio; }))
        PreparedDouble();
    const QImage& pixels = OnScreen(drawing, ratio);
    QPainter painter(this);
    if (ratio == 1) {
        painter.drawImage(0, 0, pixels);
    } else if (pixels.size() == DeviceSize(drawing.Size(), ratio)) {
        DrawDevicePixels(painter, pixels);
    } else {
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(drawing.Size())), pixels);
    }
}
