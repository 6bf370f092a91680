// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A label with a picture of its caption made beforehand: it shows the picture, at the picture's
// size, only while its caption and colours are those the picture was made for.
#include "platform/controls/label.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor kGround(0, 128, 0);
const QColor kMark(255, 0, 255); // no caption is ever drawn in it

class CaptionPicture : public testing::Test {
protected:
    void SetUp() override
    {
        QPalette colours = m_window.palette();
        colours.setColor(QPalette::Window, kGround);
        m_window.setPalette(colours);
        m_window.setAutoFillBackground(true);
        m_window.resize(200, 60);
        m_picture.fill(kMark);
        m_label->SetCaptionPicture(m_picture);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    bool ShowsPicture() const { return m_label->grab().toImage().pixelColor(0, 0) == kMark; }

    QWidget m_window;
    Label* m_label = new Label(&m_window, {10, 10}, "OPNIEUW", QFont(), Qt::white, Background::Opaque);
    QImage m_picture{17, 9, QImage::Format_RGB32};
};

} // namespace

TEST_F(CaptionPicture, ShowsThePictureAtItsSizeForTheCaptionItWasMadeFor)
{
    EXPECT_EQ(m_label->size(), QSize(17, 9));
    EXPECT_TRUE(m_label->ShowsCaptionPicture());
    EXPECT_TRUE(ShowsPicture());
}

TEST_F(CaptionPicture, DrawsTextOnceTheCaptionOrAColourDiffers)
{
    m_label->SetCaption("STOPPEN");
    EXPECT_FALSE(m_label->ShowsCaptionPicture());
    EXPECT_FALSE(ShowsPicture());
    EXPECT_EQ(m_label->grab().toImage().pixelColor(0, 0), kGround) << "text on the parent's colour";
    m_label->SetCaption("OPNIEUW");
    EXPECT_TRUE(ShowsPicture()) << "its own caption again";

    m_label->SetTextColour(Qt::yellow);
    EXPECT_FALSE(ShowsPicture());
    m_label->SetTextColour(Qt::white);
    QPalette colours = m_window.palette();
    colours.setColor(QPalette::Window, Qt::blue);
    m_window.setPalette(colours);
    EXPECT_FALSE(ShowsPicture()) << "another background";
}
