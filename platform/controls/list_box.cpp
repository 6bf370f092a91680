// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The list box: fixed-height items, and a click event for the user's own selections only.
#include "platform/controls/list_box.h"

#include "platform/controls/error_handler.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <utility>

namespace {

// Draws items as Qt does, but every one exactly `height` pixels high whatever the font.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(QObject* parent, int height) : QStyledItemDelegate(parent), m_height(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

// The selection follows the press alone: moving with the button held would otherwise select the
// item under the pointer without a click event, and the list would show another place than the
// one the editor works on.
class DragSelectionBlocker : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
    }
};

} // namespace

// The Qt list that shows the items: the owner's click event for the user's own selections.
class ListBox::Items : public QListWidget {
public:
    Items(ListBox* owner, int itemHeight) : QListWidget(owner->parentWidget()), m_owner(owner)
    {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setUniformItemSizes(true);
        setItemDelegate(new FixedHeightDelegate(this, itemHeight));
        viewport()->installEventFilter(new DragSelectionBlocker(this));
        // Setting "no current item" through the view stops Qt from making the first item current,
        // though unselected, when the list first takes the focus: the index stays -1 until a choice.
        setCurrentIndex(QModelIndex());
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the left button selects, as in the system's list boxes.
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        QListWidget::mousePressEvent(event);
        if (itemAt(event->position().toPoint()))
            RunHandler(m_owner->m_onClick);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before)
            RunHandler(m_owner->m_onClick);
    }

private:
    ListBox* m_owner;
};

ListBox::ListBox(QWidget* parent, QRect geometry, int itemCount, int itemHeight)
    : ViewedControl(parent, geometry), m_itemCount(itemCount), m_itemHeight(itemHeight), m_texts(itemCount)
{
}

QListWidget* ListBox::List() const { return static_cast<QListWidget*>(View()); }

QWidget* ListBox::NewView()
{
    auto* items = new Items(this, m_itemHeight);
    items->addItems(std::exchange(m_texts, {}));
    if (m_index >= 0)
        items->setCurrentRow(m_index);
    return items;
}

QString ListBox::ItemText(int index) const
{
    if (!List())
        return index >= 0 && index < m_itemCount ? m_texts.at(index) : QString();
    const QListWidgetItem* entry = List()->item(index);
    return entry ? entry->text() : QString();
}

void ListBox::SetItemText(int index, const QString& text)
{
    if (!List()) {
        if (index >= 0 && index < m_itemCount)
            m_texts[index] = text;
    } else if (QListWidgetItem* entry = List()->item(index)) {
        entry->setText(text);
    }
}

int ListBox::ItemIndex() const { return List() ? List()->currentRow() : m_index; }

void ListBox::SetItemIndex(int index)
{
    const int chosen = index >= 0 && index < m_itemCount ? index : -1;
    if (List())
        List()->setCurrentRow(chosen);
    else
        m_index = chosen;
}
