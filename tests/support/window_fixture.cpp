// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the window in a temp folder and driving it through its QWindow.
#include "tests/support/window_fixture.h"

#include "main_window/artwork.h"
#include "main_window/control_rows.h"
#include "platform/controls/activation.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"

#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <filesystem>

namespace {

// Builds the form inside a temp folder, waits until it is exposed and activated, and then sends
// mouse and key events to its QWindow, so Qt itself routes them to the controls. Folder contents
// have to be prepared before the form is created, and the form has to be shown before any input is
// sent. The reading helpers take their answers from the live controls or from a grab of the
// window.
void RegisterFontsOnce()
{
    // A static's initializer runs once per process, so the fonts are registered for the first test
    // and not again for later ones.
    static const bool registered = [] {
        RegisterBundledFonts();
        return true;
    }();
    (void)registered;
}

} // namespace

QPoint MiddleOf(const QWidget* control)
{
    return control->mapTo(control->window(), control->rect().center());
}

QPoint KeyPoint(char ch)
{
    // The tiles' top-left corners as the window's layout table gives them, row by row; a key is
    // clicked in the middle of its 26 x 25 tile, the space bar in the middle of its 181 x 23.
    struct Tile {
        char letter;
        int left;
        int top;
    };
    static const Tile tiles[] = {
        {'Q', 17, 307},  {'W', 46, 307},  {'E', 76, 307},  {'R', 106, 307}, {'T', 134, 307}, {'Y', 162, 307},
        {'U', 190, 307}, {'I', 220, 307}, {'O', 249, 307}, {'P', 277, 307},
        {'A', 30, 335},  {'S', 60, 335},  {'D', 90, 335},  {'F', 118, 335}, {'G', 146, 335}, {'H', 174, 335},
        {'J', 203, 335}, {'K', 231, 335}, {'L', 259, 335},
        {'Z', 40, 363},  {'X', 72, 363},  {'C', 102, 363}, {'V', 132, 363}, {'B', 162, 363}, {'N', 191, 363},
        {'M', 221, 363},
    };
    // Half of 181 x 23, rounded down, is (90, 11), so the space bar is clicked at (154, 403).
    if (ch == ' ')
        return {64 + 90, 392 + 11};
    for (const Tile& tile : tiles)
        if (tile.letter == ch)
            return {tile.left + 13, tile.top + 12};
    // A character without a tile, a lower-case letter included, fails the test but still returns
    // the point (0, 0), so the caller goes on and clicks there.
    ADD_FAILURE() << "no key makes '" << ch << "'";
    return {};
}

WindowTest::WindowTest() { RegisterFontsOnce(); }

WindowTest::~WindowTest()
{
    // The window goes while the temp folder is still current and errors are still recorded. The
    // current folder is then restored before m_folder, destroyed after this body, removes the
    // directory.
    m_form.reset();
    m_inFolder.reset();
}

void WindowTest::PrepareFolder(const std::optional<std::vector<FixturePlace>>& places, int count)
{
    // No value means no file at all, while an empty list still gets a file written.
    if (places)
        m_folder.Write("plaatsen.dat", BytesOf(TableOf(*places, count)));
    for (const char* map : {"kaartnedplaatsen.bmp", "kaartnedzonderplaatsen.bmp"})
        std::filesystem::copy_file(std::string(VENDRIMO_ASSETS_DIR) + "/" + map, m_folder.Path(map),
                                   std::filesystem::copy_options::overwrite_existing);
}

void WindowTest::Create()
{
    // Switched before the form is built, so that relative file names it opens land in the temp
    // folder.
    m_inFolder = std::make_unique<ScopedCurrentFolder>(m_folder.Path());
    m_form = std::make_unique<TForm1>(kPlaceFileName, [this] { m_shutDown = true; });
}

void WindowTest::Start()
{
    Create();
    Show();
}

void WindowTest::Show()
{
    m_form->ShowCentred();
    // A failed ASSERT returns from this helper only; the failure is recorded, but the calling test
    // carries on. Exposure does not imply activation, hence the second wait of up to five seconds.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_form->Activation().HasRun(); }, 5000));
}

void WindowTest::StartWith(const std::vector<FixturePlace>& places, int count)
{
    PrepareFolder(places, count);
    Start();
}

void WindowTest::Click(QPoint at, Qt::MouseButton button)
{
    QTest::mouseClick(m_form->windowHandle(), button, Qt::NoModifier, at);
}

void WindowTest::Press(QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(m_form->windowHandle(), button, Qt::NoModifier, at);
    QTest::mouseRelease(m_form->windowHandle(), button, Qt::NoModifier, at);
}

void WindowTest::DoubleClick(QPoint at) { QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }

void WindowTest::ClickOn(const QWidget* control) { Click(MiddleOf(control)); }

void WindowTest::ClickKeys(const std::string& letters)
{
    for (char ch : letters)
        Click(KeyPoint(ch));
}

void WindowTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_form->windowHandle(), key, modifiers);
}

void WindowTest::TypeText(const QString& text)
{
    for (QChar ch : text) // as the keyboard sends them, also where no key name exists
        QTest::sendKeyEvent(QTest::Click, m_form->windowHandle(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void WindowTest::Reactivate()
{
    QWidget other;
    other.setGeometry(0, 0, 50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Proves the activation was really lost; otherwise the last wait would succeed at once without
    // any reactivation having happened.
    ASSERT_FALSE(m_form->isActiveWindow());
    other.hide();
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
}

void WindowTest::OpenEditor()
{
    // The clicks fall at map x 300, 325 and 350, which is window x 708, 733 and 758, all at window
    // y 386.
    for (int k = 0; k < 3; ++k)
        Click(OnMap(300 + 25 * k, 380));
    // The picture has to be showing before the label is clicked, so a failure here points at the
    // map clicks and not at the panel.
    ASSERT_TRUE(Parts().Image43->Shown());
    ClickOn(Parts().Label45);
    ASSERT_TRUE(Parts().Panel16->Shown());
}

void WindowTest::Klaar() { ClickOn(Parts().Label51); }

QPoint WindowTest::ListItem(int index) const
{
    const QListWidget* list = Parts().ListBox1->List();
    // An item's rectangle is relative to the list's viewport, so the viewport's offset inside the
    // list is added before mapping to the window.
    return list->mapTo(list->window(), list->visualItemRect(list->item(index)).center() + list->viewport()->pos());
}

void WindowTest::Wait(int milliseconds) { QTest::qWait(milliseconds); }

QImage WindowTest::Screenshot() const { return m_form->grab().toImage(); }

QColor WindowTest::PixelAt(QPoint at) const { return Screenshot().pixelColor(at); }

std::string WindowTest::SlotText() const
{
    const Controls& c = m_form->Parts();
    std::string text;
    // Stops at the first hidden panel, so the text covers only the unbroken run of shown slots
    // from the first, at most 15.
    for (int k = 0; k < 15 && (c.*kSlotPanels[k])->Shown(); ++k)
        text += (c.*kSlotLabels[k])->Caption().toStdString();
    return text;
}
