// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests: the real window in a temp folder, driven through its QWindow at client
// coordinates as a player's mouse would, with errors recorded instead of shown.
#pragma once

#include "main_window/main_window.h"
#include "tests/support/place_fixture.h"
#include "tests/support/recorded_errors.h"
#include "tests/support/temp_folder.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Writes `places` as plaatsen.dat (none: no file) and the two editor maps into the folder.
    void PrepareFolder(const std::optional<std::vector<FixturePlace>>& places, int count = -1);

    // Creates the window in the folder (FormCreate runs), then shows it and waits for its
    // first activation (FormActivate runs).
    void Create();
    void Show();
    void Start();
    // PrepareFolder, then Start.
    void StartWith(const std::vector<FixturePlace>& places, int count = -1);

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QPoint at);
    // A click at the middle of `control`, wherever it lies in the window.
    void ClickOn(const QWidget* control);
    // Clicks the keys of `letters` (A-Z and space) on the on-screen keyboard.
    void ClickKeys(const std::string& letters);
    // Keys as the keyboard sends them: to the window, which hands them to whatever has the focus.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void TypeText(const QString& text);
    // The window loses its activation to another window and gets it back, as when a message
    // box closes or the user comes back from another program.
    void Reactivate();
    // The hidden editor: three map clicks, then "AANPASSEN"; "KLAAR" closes it.
    void OpenEditor();
    void Klaar();
    // The middle of list item `index` in window coordinates.
    QPoint ListItem(int index) const;
    // Lets timers tick for `milliseconds` of event-loop time.
    void Wait(int milliseconds);

    // The window as the player sees it.
    QImage Screenshot() const;
    QColor PixelAt(QPoint at) const;
    // The word the slots show, "_" for an open one.
    std::string SlotText() const;

    TForm1& Form() { return *m_form; }
    const Controls& Parts() const { return m_form->Parts(); }
    bool ShutDownRequested() const { return m_shutDown; }

    TempFolder m_folder;
    RecordedErrors m_errors;

private:
    std::unique_ptr<ScopedCurrentFolder> m_inFolder;
    std::unique_ptr<TForm1> m_form;
    bool m_shutDown = false;
};

// A point of the map, (x, y) in the map's own coordinates, in window coordinates.
inline QPoint OnMap(int x, int y) { return {408 + x, 6 + y}; }

// The middle of `control` in window client coordinates.
QPoint MiddleOf(const QWidget* control);

// Where key `ch` (A-Z, or ' ' for the space bar) is clicked.
QPoint KeyPoint(char ch);
