// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shut-down: creating or loading the place file, one activation, and the two ways out.
#include "main_window/fonts.h"
#include "tests/support/window_fixture.h"

#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "tests/support/fault_calls.h"
#include "tests/support/planted_errors.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>
#include <cerrno>

namespace {
class StartUp : public WindowTest {};
} // namespace

TEST_F(StartUp, InAnEmptyFolderAnEmptyPlaceFileIsCreatedAndNoGameStarts)
{
    PrepareFolder(std::nullopt);
    Start();
    EXPECT_EQ(m_folder.Read("plaatsen.dat"), std::vector<unsigned char>(4804, 0));
    EXPECT_EQ(Form().Places().PlaceCount, 0);
    EXPECT_EQ(Parts().ListBox1->ItemCount(), 200);
    const QImage before = Screenshot();
    ClickOn(Parts().Label39);
    EXPECT_EQ(Screenshot(), before) << "OPNIEUW changed the screen without places";
    EXPECT_TRUE(m_errors.Texts().empty());
}

TEST_F(StartUp, AnExistingFileIsLoadedAtActivationAndLeftAsItWas)
{
    PrepareFolder(std::vector<FixturePlace>{{"ALMERE"}, {"ZWOLLE"}});
    const auto stored = m_folder.Read("plaatsen.dat");
    Create();
    EXPECT_TRUE(Parts().ListBox1->ItemText(0).isEmpty()) << "the list is filled at activation, not before";
    Show();
    EXPECT_EQ(Parts().ListBox1->ItemText(0), "ALMERE");
    EXPECT_EQ(Parts().ListBox1->ItemText(1), "ZWOLLE");
    EXPECT_EQ(Form().Deck().DeckRemaining, 2);
    EXPECT_EQ(m_folder.Read("plaatsen.dat"), stored);
}

TEST_F(StartUp, AFileThatCanNeitherBeOpenedNorCreatedGivesTwoErrorsAndTheInitialWindow)
{
    PrepareFolder(std::nullopt);
    // As in a folder the user may not write to: the file is not there and cannot be made.
    ScopedFault fault({.faults = {{Call::Open, 1, kPlantedNotFound}, {Call::Open, 2, kPlantedAccessDenied}, {Call::Open, 0, kPlantedNotFound}}});
    Create();
    EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{"File access denied."}) << "before the window is shown";
    Show();
    EXPECT_EQ(m_errors.Texts(), (std::vector<std::string>{"File access denied.", "File not found."}));
    EXPECT_EQ(Parts().ListBox1->ItemCount(), 200);
    EXPECT_TRUE(Parts().ListBox1->ItemText(0).isEmpty());
    EXPECT_EQ(Form().Deck().DeckRemaining, 0);
    EXPECT_TRUE(Parts().Image14->isVisible());
    EXPECT_FALSE(m_folder.Exists("plaatsen.dat"));
}

// The first screen draws no text, so no font is read, and makes no Qt widget for the editor's
// fields and list; those are made once the editor opens, and lay out their text in the bundled
// face, even while still empty.
TEST_F(StartUp, TheFirstScreenReadsNoFontAndTheEditorsFieldsLayOutInTheBundledFace)
{
    if (QFontDatabase::families().contains("Liberation Sans"))
        GTEST_SKIP() << "an earlier test in this process drew text; ctest runs each test on its own";
    StartWith({}); // no place: the name field stays empty when the editor opens
    EXPECT_FALSE(QFontDatabase::families().contains("Liberation Sans"));
    EXPECT_FALSE(Parts().Edit3->Line() || Parts().Edit6->Line() || Parts().ListBox1->List());
    OpenEditor();
    EXPECT_TRUE(QFontDatabase::families().contains("Liberation Sans"));
    // The fields and the list name no font of their own, so they have the window's default one.
    for (const QWidget* control : std::initializer_list<const QWidget*>{Parts().Edit3, Parts().Edit6, Parts().ListBox1})
        EXPECT_EQ(control->font(), SansSerifFont(11));
    for (const Edit* field : {Parts().Edit3, Parts().Edit6}) {
        QLineEdit* line = field->Line();
        ASSERT_TRUE(line);
        QLineEdit madeWithTheFont(Parts().Panel16); // beside it, as it would be made now
        madeWithTheFont.setFont(line->font());
        madeWithTheFont.setGeometry(line->geometry());
        madeWithTheFont.setText(line->text());
        madeWithTheFont.setCursorPosition(line->cursorPosition());
        madeWithTheFont.show();
        line->grab(); // each places its text as it paints
        madeWithTheFont.grab();
        EXPECT_EQ(line->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
                  madeWithTheFont.inputMethodQuery(Qt::ImCursorRectangle).toRect());
    }
}

TEST_F(StartUp, ActivationRunsOnceWhateverComesAfter)
{
    StartWith({{"EDE"}});
    m_folder.Write("plaatsen.dat", BytesOf(TableOf({{"ZEIST"}, {"EPE"}})));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    Form().showMinimized();
    Form().showNormal();
    Wait(50);
    EXPECT_EQ(Parts().ListBox1->ItemText(0), "EDE");
    EXPECT_EQ(Form().Places().PlaceCount, 1);
}

TEST_F(StartUp, StoppenClosesThePlaceFileAndEndsTheProgram)
{
    StartWith({{"EDE"}});
    ASSERT_TRUE(Form().PlaceFileOpen());
    ClickOn(Parts().Label41);
    EXPECT_TRUE(ShutDownRequested());
    EXPECT_FALSE(Form().PlaceFileOpen());
    EXPECT_TRUE(m_errors.Texts().empty());
}

TEST_F(StartUp, TheCloseButtonClosesThePlaceFile)
{
    StartWith({{"EDE"}});
    EXPECT_TRUE(Form().close());
    EXPECT_FALSE(Form().PlaceFileOpen());
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(m_errors.Texts().empty());
}

TEST_F(StartUp, AFailedCloseIsShownAndTheProgramStillEnds)
{
    PrepareFolder(std::vector<FixturePlace>{{"EDE"}});
    {
        ScopedFault fault({.faults = {{Call::Open, 0, kPlantedAccessDenied}}});
        Start(); // every open fails, so the file is never open
    }
    m_errors.Clear();
    ClickOn(Parts().Label41);
    EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{"I/O error 103."});
    EXPECT_TRUE(ShutDownRequested());
}
