// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one window, Form1: its controls, the place table, the game state and every handler.
#pragma once

#include "game/game_controller.h"
#include "game/place_deck.h"
#include "main_window/controls.h"
#include "place_store/place_file.h"
#include "place_store/place_table.h"
#include "platform/controls/surface.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class FirstActivation;
class MarkedMapPictures;

class TForm1 : public QWidget, public Surface {
public:
    // Creates every control in its initial state, then runs FormCreate. `shutDown` ends the
    // program at once (the event loop's exit by default); tests pass their own.
    explicit TForm1(std::string placeFileName = kPlaceFileName, std::function<void()> shutDown = {});
    ~TForm1() override;

    // Shows the window centred on the primary screen and asks for its first activation.
    void ShowCentred();

    // Window handlers.
    void FormCreate();
    void FormActivate();
    void Image88Click();
    // Game handlers.
    void Image41Click();
    void KeyClick(int key);
    void Timer1Timer();
    // Place editor handlers.
    void Image1Click();
    void Image1MouseDown(Qt::MouseButton button, QPoint position);
    void Timer2Timer();
    void Image43Click();
    void UpDown1Click();
    void ListBox1Click();
    void Edit3Change();
    void Image44Click();
    std::int32_t CountPlaces() const;

    // What a test looks at.
    const Controls& Parts() const { return m_controls; }
    const PlaceTable& Places() const { return *m_places; }
    PlaceTable& Places() { return *m_places; }
    const PlaceDeck& Deck() const { return m_deck; }
    const GameState& State() const { return m_state; }
    const FirstActivation& Activation() const { return *m_activation; }
    bool PlaceFileOpen() const { return m_placeFile.IsOpen(); }
    bool PlaceFileMarkedInUse() const { return m_placeFile.MarkedInUse(); }
    const GameControls& Game() const { return m_game; }

    // The window's green, which it paints itself.
    QColor SurfaceColour() const override;

protected:
    void closeEvent(QCloseEvent* event) override; // FormClose
    void paintEvent(QPaintEvent* event) override;

private:
    void WireHandlers();
    void TellNews(const GameEvent& event);
    void FillPlaceList();
    void ShowPlaceMarks();
    void ShowSelectedPlace();
    int SelectedPlace() const;

    Controls m_controls{};
    std::unique_ptr<PlaceTable> m_places;
    PlaceFile m_placeFile;
    PlaceDeck m_deck;
    GameState m_state;
    GameControls m_game{};
    FirstActivation* m_activation = nullptr;
    // What the map draws once the list is loaded. The map control, which the window's base
    // destroys after this, draws nothing once the window is being destroyed.
    std::unique_ptr<MarkedMapPictures> m_markedMap;
    std::function<void()> m_shutDown;
};
