// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The list box: fixed-height items, and a click event for the user's own selections only.
#include "platform/list_box.h"

#include "platform/error_handler.h"
#include "platform/font_setup.h"
#include "platform/system_colours.h"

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
class ListBox::List : public QListWidget {
public:
    List(ListBox* owner, int itemHeight) : QListWidget(owner->parentWidget()), m_owner(owner)
    {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, kButtonFace); // its frame's shades, as on the face it lies on
        colours.setColor(QPalette::Base, kWindowColour);
        colours.setColor(QPalette::Text, kWindowText);
        setPalette(colours);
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
    : Control(parent, ControlKind::Windowed, AccessibleRole::Decoration, TextDrawing::ByQt),
      m_itemCount(itemCount), m_itemHeight(itemHeight), m_texts(itemCount)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents); // clicks go to the view beneath
    setFocusPolicy(Qt::StrongFocus);                // a place in the tab order, which the view takes
}

// The view goes with the control; it may have gone first, as its parent deletes its children in
// their stacking order.
ListBox::~ListBox() { delete m_view; }

QListWidget* ListBox::View() const { return m_view; }

QString ListBox::ItemText(int index) const
{
    if (!m_view)
        return index >= 0 && index < m_itemCount ? m_texts.at(index) : QString();
    const QListWidgetItem* entry = m_view->item(index);
    return entry ? entry->text() : QString();
}

void ListBox::SetItemText(int index, const QString& text)
{
    if (!m_view) {
        if (index >= 0 && index < m_itemCount)
            m_texts[index] = text;
    } else if (QListWidgetItem* entry = m_view->item(index)) {
        entry->setText(text);
    }
}

int ListBox::ItemIndex() const { return m_view ? m_view->currentRow() : m_index; }

void ListBox::SetItemIndex(int index)
{
    const int chosen = index >= 0 && index < m_itemCount ? index : -1;
    if (m_view)
        m_view->setCurrentRow(chosen);
    else
        m_index = chosen;
}

void ListBox::MakeView()
{
    if (m_view)
        return;
    m_view = new List(this, m_itemHeight);
    m_view->setGeometry(geometry());
    m_view->setFont(font());
    m_view->stackUnder(this);
    m_view->addItems(std::exchange(m_texts, {}));
    if (m_index >= 0)
        m_view->setCurrentRow(m_index);
    QWidget::setTabOrder(this, m_view);
    setFocusProxy(m_view);
}

// The bundled fonts are there by now (Control), so the items are laid out in the font they are
// drawn in.
void ListBox::showEvent(QShowEvent* event)
{
    MakeView();
    m_view->show();
    QWidget::showEvent(event);
}

void ListBox::hideEvent(QHideEvent* event)
{
    if (isHidden() && m_view) // hidden itself, not with its parent
        m_view->hide();
    QWidget::hideEvent(event);
}

void ListBox::moveEvent(QMoveEvent* event)
{
    if (m_view)
        m_view->move(pos());
    QWidget::moveEvent(event);
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    if (m_view)
        m_view->resize(size());
    QWidget::resizeEvent(event);
}

void ListBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && m_view)
        m_view->setFont(font());
    QWidget::changeEvent(event);
}
