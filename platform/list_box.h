// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A list box of a fixed number of text items with a fixed item height.
#pragma once

#include "platform/control.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class QListWidget;

// The control holds the texts and the selection; the Qt list that shows them is made when the
// control is first shown. The editor's list starts hidden, and making a Qt list at start-up cost
// more instructions and memory than any other control of the window. The Qt list lies in the
// control's place, beside it in the same parent: clicks, keys and the focus go to it, and screen
// readers meet it as Qt presents it, while the control itself is only its place.
class ListBox : public Control<QWidget> {
public:
    ListBox(QWidget* parent, QRect geometry, int itemCount, int itemHeight);
    ~ListBox() override;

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
    QListWidget* View() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class List;
    void MakeView();

    std::function<void()> m_onClick;
    int m_itemCount;
    int m_itemHeight;
    // Until the view is made: the items' texts and the selected index.
    QStringList m_texts;
    int m_index = -1;
    QPointer<List> m_view;
};
