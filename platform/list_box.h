// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A list box of a fixed number of text items with a fixed item height.
#pragma once

#include "platform/control.h"

#include <QListWidget>
#include <QStringList>
#include <functional>

class ListBox : public Control<QListWidget> {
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
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MakeItems();

    std::function<void()> m_onClick;
    int m_itemCount;
    // Until the list is first shown or an item is selected, the items are these texts alone:
    // the list starts hidden, and its items would cost more to make than the rest of it.
    QStringList m_texts;
    bool m_itemsMade = false;
};
