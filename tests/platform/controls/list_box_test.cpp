// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The list box in a shown window: item height, the click event for mouse and keyboard
// selections only, and code that sets the selection or an item's text without side effects;
// and a list not shown yet, which holds its texts all the same and has no Qt list yet.
#include "platform/controls/list_box.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class List : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(260, 500);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_list->SetOnClick([this] { m_clicksSeen.push_back(m_list->ItemIndex()); });
        m_view = m_list->List();
        ASSERT_TRUE(m_view);
    }
    // The middle of item `index` in window coordinates.
    QPoint Item(int index) const
    {
        return m_view->viewport()->mapTo(&m_window, m_view->visualItemRect(m_view->item(index)).center());
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(m_window.windowHandle(), button, Qt::NoModifier, at);
    }
    void Key(Qt::Key key) { QTest::keyClick(m_window.windowHandle(), key); }

    QWidget m_window;
    ListBox* m_list = new ListBox(&m_window, {12, 14, 221, 473}, 200, 13);
    QListWidget* m_view = nullptr;
    std::vector<int> m_clicksSeen; // the selected index each click event saw
};

} // namespace

TEST_F(List, HoldsItsEmptyItemsThirteenPixelsApart)
{
    ASSERT_EQ(m_list->ItemCount(), 200);
    EXPECT_TRUE(m_list->ItemText(199).isEmpty());
    EXPECT_EQ(m_view->visualItemRect(m_view->item(0)).height(), 13);
    EXPECT_EQ(m_view->visualItemRect(m_view->item(5)).top() - m_view->visualItemRect(m_view->item(0)).top(), 65);
    EXPECT_EQ(m_view->geometry(), m_list->geometry()) << "the Qt list lies in the control's place";
    EXPECT_TRUE(m_view->verticalScrollBar()->isVisible());
    EXPECT_EQ(m_list->ItemIndex(), -1);
}

TEST_F(List, APressOnAnItemSelectsItAndRunsOnce)
{
    Press(Item(3));
    EXPECT_EQ(m_list->ItemIndex(), 3);
    EXPECT_EQ(m_clicksSeen, std::vector<int>{3});
    Press(Item(6), Qt::RightButton);
    EXPECT_EQ(m_list->ItemIndex(), 3) << "only the left button selects";
    EXPECT_EQ(m_clicksSeen.size(), 1u);
}

TEST_F(List, MovingWithTheButtonHeldDoesNotSelectAnotherItem)
{
    QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Item(1));
    QTest::mouseMove(m_window.windowHandle(), Item(2));
    QTest::mouseMove(m_window.windowHandle(), Item(4));
    QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Item(4));
    EXPECT_EQ(m_list->ItemIndex(), 1);
    EXPECT_EQ(m_clicksSeen, std::vector<int>{1});
}

TEST_F(List, KeysThatMoveTheSelectionRun)
{
    m_list->setFocus();
    EXPECT_TRUE(m_view->hasFocus()) << "the control's focus is its Qt list's";
    EXPECT_EQ(m_list->ItemIndex(), -1) << "taking the focus chooses nothing";
    Key(Qt::Key_Down);
    EXPECT_EQ(m_list->ItemIndex(), 0);
    m_list->SetItemIndex(2);
    Key(Qt::Key_Down);
    EXPECT_EQ(m_list->ItemIndex(), 3);
    EXPECT_EQ(m_clicksSeen, (std::vector<int>{0, 3}));
    m_list->SetItemIndex(0);
    Key(Qt::Key_Up); // already at the top
    Key(Qt::Key_Home);
    EXPECT_EQ(m_list->ItemIndex(), 0);
    EXPECT_EQ(m_clicksSeen.size(), 2u);
}

TEST_F(List, CodeThatSetsTheSelectionOrATextRunsNothing)
{
    m_list->SetItemIndex(150);
    EXPECT_EQ(m_list->ItemIndex(), 150);
    const int scrolled = m_view->verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0) << "the selected item is brought into view";
    m_list->SetItemText(150, "ZEIST");
    m_list->SetItemText(0, "ASSEN");
    EXPECT_EQ(m_list->ItemText(150), "ZEIST");
    EXPECT_EQ(m_list->ItemIndex(), 150);
    EXPECT_TRUE(m_view->item(150)->isSelected());
    EXPECT_EQ(m_view->verticalScrollBar()->value(), scrolled);
    m_list->SetItemIndex(-1);
    EXPECT_EQ(m_list->ItemIndex(), -1);
    EXPECT_TRUE(m_view->selectedItems().isEmpty());
    EXPECT_TRUE(m_clicksSeen.empty());
}

// A list that has not been shown yet keeps its texts and takes a selection all the same, and
// shows them once it is shown.
TEST(HiddenList, KeepsItsTextsAndSelectionUntilShown)
{
    QWidget window;
    window.resize(260, 500);
    auto* list = new ListBox(&window, {12, 14, 221, 473}, 200, 13);
    list->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    list->SetItemText(0, "ASSEN");
    list->SetItemText(199, "ZEIST");
    list->SetItemText(200, "BEYOND");
    EXPECT_EQ(list->ItemCount(), 200);
    EXPECT_EQ(list->ItemText(0), "ASSEN");
    EXPECT_EQ(list->ItemText(199), "ZEIST");
    EXPECT_TRUE(list->ItemText(1).isEmpty());
    EXPECT_TRUE(list->ItemText(200).isEmpty());
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(199);
    EXPECT_EQ(list->ItemIndex(), 199);
    list->SetItemText(1, "EDE");
    EXPECT_FALSE(list->List()) << "no Qt list is made for a list not yet shown";

    list->show();
    const QListWidget* view = list->List();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    ASSERT_EQ(view->count(), 200);
    EXPECT_EQ(view->item(0)->text(), "ASSEN");
    EXPECT_EQ(view->item(1)->text(), "EDE");
    EXPECT_EQ(view->item(199)->text(), "ZEIST");
    EXPECT_TRUE(view->item(199)->isSelected());
    EXPECT_EQ(view->visualItemRect(view->item(1)).height(), 13);
    list->hide();
    EXPECT_FALSE(view->isVisible()) << "hiding the control hides its Qt list";
}
