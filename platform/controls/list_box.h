// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A list box of a fixed number of text items with a fixed item height.
#pragma once

#include "platform/controls/viewed_control.h"

#include <QStringList>
#include <functional>

class QListWidget;

// Its view, a Qt list, is made when it is first shown (viewed_control.h); until then the control
// keeps the texts and the selection.
class ListBox : public ViewedControl {
public:
    ListBox(QWidget* parent, QRect geometry, int itemCount, int itemHeight);

    // Runs when the user selects an item with the mouse or moves the selection with the keyboard;
    // never when code sets the selection or an item's text.
    void SetOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }

    int ItemCount() const { return m_itemCount; }
    QString ItemText(int index) const;
    // Replacing an item's text leaves the selection where it was.
    void SetItemText(int index, const QString& text);

    // The selected item's index, or -1 when none is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // The Qt list that shows the items; none until the control is first shown.
    QListWidget* List() const;

protected:
    QWidget* NewView() override;

private:
    class Items;

    std::function<void()> m_onClick;
    int m_itemCount;
    int m_itemHeight;
    // Until the view is made: the items' texts and the selected index.
    QStringList m_texts;
    int m_index = -1;
};
