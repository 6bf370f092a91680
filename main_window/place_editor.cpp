// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The place editor's handlers: the three-click gesture, choosing, naming and placing places, and
// "KLAAR", which sorts, saves and reloads the table.
#include "main_window/main_window.h"
#include "main_window/place_editor.h"

#include "main_window/control_rows.h"

#include "place_store/place_ordering.h"
#include "place_store/place_rules.h"
#include "platform/code_page/text_code_page.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/timer.h"
#include "platform/controls/up_down.h"

// The handlers share one selection, the position of UpDown1: place k is table entry k and row k -
// 1 of ListBox1. Panel16 switches the map between two uses: while it is hidden, clicks on Image1
// count towards showing the editor button; while it is shown, presses store a marker position.
// Edits change m_places in memory at once, and Image44Click writes them to the file.
void TForm1::Image1Click()
{
    Controls& c = m_controls;
    if (c.Panel16->Shown())
        return;
    c.Timer2->SetEnabled(true);
    ++m_state.MapClickCount;
    if (m_state.MapClickCount > 2)
        SetButtonShown(c, kEditorButton, true);
}

void TForm1::Timer2Timer()
{
    // The third click has to come before this tick, which also takes back a button already shown.
    m_state.MapClickCount = 0;
    SetButtonShown(m_controls, kEditorButton, false);
    m_controls.Timer2->SetEnabled(false);
}

int TForm1::SelectedPlace() const { return m_controls.UpDown1->Position(); }

// The number, the name and the marker of the selected place.
void TForm1::ShowSelectedPlace()
{
    const int place = SelectedPlace();
    m_controls.Edit6->SetText(QString::number(place));
    m_controls.Edit3->SetText(FromWindows1252(PlaceNameText(*m_places, place)));
    MoveMarker(m_game.Board, MarkerLeftOf(*m_places, place), MarkerTopOf(*m_places, place));
}

void TForm1::Image43Click()
{
    Controls& c = m_controls;
    c.Panel16->SetShown(true);
    c.Image1->LoadFromFile(kMapWithPlacesFile);
    ShowSelectedPlace();
    SetButtonShown(c, kEditorButton, false);
    c.Label40->SetShown(false);
    c.Label55->SetShown(false);
    m_state.MapClickCount = 0;
    c.Timer2->SetEnabled(false);
    c.Timer1->SetEnabled(false);
}

void TForm1::UpDown1Click()
{
    ShowSelectedPlace();
    m_controls.ListBox1->SetItemIndex(SelectedPlace() - 1);
}

void TForm1::ListBox1Click()
{
    const int item = m_controls.ListBox1->ItemIndex();
    if (item < 0 || item >= m_places->PlaceCount)
        return; // only places in play can be picked from the list
    m_controls.UpDown1->SetPosition(item + 1);
    ShowSelectedPlace();
}

void TForm1::Edit3Change()
{
    const int place = SelectedPlace();
    const QString text = m_controls.Edit3->Text();
    m_controls.ListBox1->SetItemText(place - 1, text);
    // The table keeps at most 15 characters while the list row gets the whole text. PlaceCount
    // stays as it was until the place gets its first position.
    StoreName(PlaceNameOf(*m_places, place), ToWindows1252(text.left(kMaxNameLength)));
}

void TForm1::Image1MouseDown(Qt::MouseButton, QPoint position)
{
    if (!m_controls.Panel16->Shown())
        return;
    const int place = SelectedPlace();
    const QString text = m_controls.Edit3->Text();
    const std::int32_t left = MarkerLeftOf(*m_places, place);
    if (text.isEmpty() || left < 0)
        return;
    // A left edge of 0 means not placed yet; a press at x = 0 already stores 403. This has to be
    // read before the write below.
    const bool firstPosition = left == 0;
    MarkerLeftOf(*m_places, place) = position.x() + kMarkerLeftFromMapX;
    MarkerTopOf(*m_places, place) = position.y() + kMarkerTopFromMapY;
    StoreName(PlaceNameOf(*m_places, place), ToWindows1252(text.left(kMaxNameLength)));
    MoveMarker(m_game.Board, MarkerLeftOf(*m_places, place), MarkerTopOf(*m_places, place));
    m_controls.ListBox1->SetItemText(place - 1, text);
    // The list row is set first because the count reads the rows: with rows 0 to 4 named, placing
    // row 5 makes it 6.
    if (firstPosition)
        m_places->PlaceCount = CountPlaces();
}

// Rows behind a gap are left out: with rows 0 to 2 filled, row 3 empty and row 4 filled, the
// result is 3.
std::int32_t TForm1::CountPlaces() const
{
    return CountRowsBeforeBlank([this](int item) { return ToWindows1252(m_controls.ListBox1->ItemText(item)); });
}

void TForm1::Image44Click()
{
    m_controls.Panel16->SetShown(false);
    m_controls.Image1->LoadFromFile(kMapWithoutPlacesFile);
    SortPlaces(m_places->PlaceName, m_places->MarkerLeft, m_places->MarkerTop, 1, m_places->PlaceCount);
    // Save has to come before Load, which overwrites the whole table with the file's record and
    // would drop the edits.
    m_placeFile.Save(*m_places);
    m_placeFile.Load(*m_places);
    FillPlaceList();
    ResetDeck(m_deck, m_places->PlaceCount);
    m_state.MapClickCount = 0;
}
