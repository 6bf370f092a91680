// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control: one bitmap, drawn unscaled at the top-left or stretched by whole pixels, with
// the colour of its bottom-left pixel see-through when the control is transparent. On a screen
// scaled above 1 it draws the pixels made for that scale where it has them, else its picture at
// twice the size, in the same logical rectangle.
#pragma once

#include "platform/controls/graphic_control.h"
#include "platform/pictures/run_picture.h"

#include <QImage>
#include <string>
#include <vector>

enum class Stretch { No, Yes };
enum class SeeThrough { No, Yes };

// A picture's pixels made beforehand for a screen of `ratio`: as many as it covers there
// ((size * ratio).toSize()), its see-through pixels transparent; kept as pixels or as runs.
struct ScreenPixels {
    qreal ratio = 0;
    QImage pixels;
    RunPicture runs; // instead of pixels

    QSize Size() const { return runs ? QSize(runs.width, runs.height) : pixels.size(); }
    bool IsNull() const { return !runs && pixels.isNull(); }
};

class Picture : public GraphicControl {
public:
    Picture(QWidget* parent, QRect geometry, Stretch stretch, SeeThrough seeThrough);

    // `doubleSize`, if given, is the same picture drawn at twice the size, for scaled screens.
    void SetPicture(const QImage& image, const QImage& doubleSize = QImage());

    // A picture already in the form it is drawn in: stretched to the control where it stretches,
    // see-through pixels transparent; `doubleSize` the same at twice the size.
    void SetPreparedPicture(const QImage& image, const QImage& doubleSize = QImage());
    // The same, kept as runs of pixels; they are put on the screen's pixels run by run as they
    // are drawn (run_picture.h).
    void SetPreparedPicture(const RunPicture& runs, const QImage& doubleSize = QImage());

    // Pictures stacked under this one that together show `stacked` (prepared runs, within this
    // control): while all of them and this one are shown, and nothing else shown lies between
    // them over this control, this one draws `stacked` and those below draw nothing. `below` runs
    // from the lowest up; none of them may move or change its picture.
    void SetStackedPicture(std::vector<Picture*> below, const RunPicture& stacked, const RunPicture& doubleSize = {});

    // Pixels for a screen of `ratio` that the picture (its own, or `stacked` below) shows there,
    // one to one, from the device pixel nearest to the control's top-left corner (a stretched
    // picture stretches them by whole pixels); a picture without them for that screen makes them
    // from the double-size one when first drawn there.
    void AddScreenPixels(const ScreenPixels& pixels);
    void AddStackedScreenPixels(const ScreenPixels& pixels);

    // Loads a bitmap file; a failure raises and leaves the picture it showed before.
    void LoadFromFile(const std::string& fileName);
    // True while it shows a picture loaded from a file.
    bool ShowsFile() const { return m_fromFile; }

    // The picture as given (unpacked, if given as runs).
    QImage Image() const { return m_runs ? Unpacked(m_runs) : m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One picture as prepared for ratio 1 (as pixels or as runs) and for twice the size, and its
    // pixels for the screen.
    struct Drawing {
        QImage atOne;
        QImage atTwo;
        QImage onScreen; // made at the first paint on a screen of ratio `ratio`
        qreal ratio = 0;
        RunPicture runs; // instead of atOne
        std::vector<ScreenPixels> made; // made beforehand, for screens of other ratios

        QSize Size() const { return runs ? QSize(runs.width, runs.height) : atOne.size(); }
    };

    void Prepare();
    bool DrawsStack() const;
    const QImage& PreparedDouble();
    const QImage& OnScreen(Drawing& drawing, qreal ratio);
    static const ScreenPixels* MadeFor(const Drawing& drawing, qreal ratio);

    Stretch m_stretch;
    SeeThrough m_seeThrough;
    bool m_givenPrepared = false;
    bool m_fromFile = false;
    QImage m_image;      // as given
    RunPicture m_runs;   // as given, instead of m_image
    QImage m_double;     // as given at twice the size
    QSize m_preparedFor; // the control's size the drawing was prepared for
    Drawing m_own;       // m_image masked and scaled
    Drawing m_stack;     // what the stack shows
    std::vector<Picture*> m_stackBelow;
    Picture* m_stackTop = nullptr;
};

// `image` as drawn at `size`, by dropping or repeating whole pixels: target pixel (x, y) shows
// source pixel (x * width / target width, y * height / target height), rounded down. With
// see-through, every pixel of the colour of the source's bottom-left pixel is transparent.
QImage PreparePicture(const QImage& image, QSize size, SeeThrough seeThrough);
