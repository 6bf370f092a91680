// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window, its start-up and shut-down, and the wiring of every control to its handler.
#include "main_window/main_window.h"

#include "main_window/accessible_names.h"
#include "main_window/artwork.h"
#include "main_window/control_inventory.h"
#include "main_window/control_rows.h"
#include "main_window/game_news.h"
#include "main_window/marked_map.h"
#include "platform/accessibility/accessible_control.h"
#include "platform/accessibility/accessible_news.h"
#include "platform/code_page/text_code_page.h"
#include "platform/controls/activation.h"
#include "platform/controls/edit.h"
#include "platform/controls/error_handler.h"
#include "platform/controls/keyboard_focus.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/timer.h"
#include "platform/controls/up_down.h"
#include "platform/pictures/device_pixels.h"

#include <algorithm>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <cstring>

namespace {

constexpr int kClientWidth = 1015;
constexpr int kClientHeight = 711;
const QColor kBackground(0, 128, 0); // the window's green

GameControls GameControlsOf(const Controls& c)
{
    GameControls game{};
    game.Board.SlotPanels = RowOf(c, kSlotPanels);
    game.Board.SlotLabels = RowOf(c, kSlotLabels);
    game.Board.StagePictures = RowOf(c, kStagePictures);
    game.Board.MissCounter = c.Label56;
    game.Board.Marker = c.Image42;
    for (int k = 0; k < kKeyCount; ++k)
        game.KeyCaptions[k] = c.*kKeys[k].caption;
    game.Banners = {c.Label40, c.Label55};
    game.BannerTimer = c.Timer1;
    return game;
}

// The icon in the one size a screen of `ratio` shows it at, where the program has that size: as
// designed at 100 %, made by the build at 125 % and 150 %, drawn at 200 %. Qt would otherwise make
// that size as the window is first shown, smoothing a larger one down, and convert each size it
// is given. On other screens it has both sizes to choose from.
QIcon WindowIcon(qreal ratio)
{
    if (const ScreenPixels made = ScreenPicture(Artwork::Icon, ratio); !made.IsNull())
        return QIcon(QPixmap::fromImage(made.pixels));
    const auto drawn = [](PictureSize size) { return QPixmap::fromImage(BuiltInPicture(Artwork::Icon, size)); };
    if (ratio == 1 || ratio == 2)
        return QIcon(drawn(ratio == 2 ? PictureSize::Double : PictureSize::Single));
    QIcon icon(drawn(PictureSize::Single));
    icon.addPixmap(drawn(PictureSize::Double));
    return icon;
}

} // namespace

TForm1::TForm1(std::string placeFileName, std::function<void()> shutDown)
    : m_places(std::make_unique<PlaceTable>()), m_placeFile(std::move(placeFileName)), m_shutDown(std::move(shutDown))
{
    std::memset(m_places.get(), 0, sizeof(PlaceTable));
    if (!m_shutDown)
        m_shutDown = [] { QCoreApplication::exit(0); };

    setWindowTitle("Vendrimo");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setWindowIcon(WindowIcon(devicePixelRatioF()));
    // The window paints its green over all of itself; every control that names no font of its
    // own is given the default one by the inventory (see surface.h for why neither is set here).
    setAttribute(Qt::WA_OpaquePaintEvent);

    InstallAccessibility(); // before the controls, which it watches
    CreateControls(this, m_controls);
    m_controls.Timer1 = new Timer(this, 100, [this] { Timer1Timer(); });
    m_controls.Timer2 = new Timer(this, 2500, [this] { Timer2Timer(); });
    m_game = GameControlsOf(m_controls);
    WireHandlers();
    new KeyboardFocus(this); // owned by the window
    DescribeControls(this, m_controls, m_game, m_state);
    m_activation = new FirstActivation(this, [this] { FormActivate(); });

    RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::WireHandlers()
{
    Controls& c = m_controls;
    auto both = [](Picture* picture, Label* label, ClickHandler handler) {
        picture->SetOnClick(handler);
        label->SetOnClick(std::move(handler));
    };
    for (const CaptionedButton* button : kCaptionedButtons)
        both(c.*button->picture, c.*button->caption, [this, onClick = button->onClick] { (this->*onClick)(); });
    for (int k = 0; k < kKeyCount; ++k)
        both(c.*kKeys[k].tile, c.*kKeys[k].caption, [this, k] { KeyClick(k); });
    c.Image1->SetOnClick([this] { Image1Click(); });
    c.Image1->SetOnMouseDown([this](Qt::MouseButton button, QPoint position) { Image1MouseDown(button, position); });
    c.UpDown1->SetOnClick([this] { UpDown1Click(); });
    c.ListBox1->SetOnClick([this] { ListBox1Click(); });
    c.Edit3->SetOnChange([this] { Edit3Change(); });
}

void TForm1::ShowCentred()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.left() + std::max(0, (screen.width() - kClientWidth) / 2),
         screen.top() + std::max(0, (screen.height() - kClientHeight) / 2));
    show();
    m_activation->RequestActivation();
}

void TForm1::FormCreate() { m_placeFile.OpenOrCreate(*m_places); }

void TForm1::FormActivate()
{
    m_placeFile.Load(*m_places);
    FillPlaceList();
    ResetDeck(m_deck, m_places->PlaceCount);
    m_state.MapClickCount = 0;
    ShowPlaceMarks();
}

// The map marks the places in play of the list just loaded, unless the editor has already put
// one of its map files in its place (it can be opened before a late first activation).
void TForm1::ShowPlaceMarks()
{
    if (m_controls.Image1->ShowsFile())
        return;
    auto marked = std::make_unique<MarkedMapPictures>(*m_places, devicePixelRatioF());
    marked->ShowOn(*m_controls.Image1);
    m_markedMap = std::move(marked);
}

void TForm1::FillPlaceList()
{
    for (int place = 1; place <= kMaxPlaces; ++place)
        m_controls.ListBox1->SetItemText(place - 1, FromWindows1252(PlaceNameText(*m_places, place)));
}

QColor TForm1::SurfaceColour() const { return kBackground; }

void TForm1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ClaimNewFramePages(painter); // the fill writes every pixel of the window's frame
    painter.fillRect(rect(), SurfaceColour());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    RunHandler([this] { m_placeFile.Close(); });
    event->accept();
}

void TForm1::Image88Click()
{
    // A close that fails is shown, and the program ends all the same: a user can always quit.
    RunHandler([this] { m_placeFile.Close(); });
    m_shutDown();
}

void TForm1::Image41Click() { TellNews(StartNewGame(m_state, m_deck, *m_places, m_game)); }

void TForm1::KeyClick(int key) { TellNews(GuessKey(m_state, m_game, key)); }

void TForm1::Timer1Timer() { TellNews(ShowBanner(m_state, m_game)); }

// What the handler did, told to whoever hears the game's news; nothing is made while nobody does.
void TForm1::TellNews(const GameEvent& event)
{
    if (NewsHeard())
        ::TellNews(this, GameNews(event, m_state));
}
