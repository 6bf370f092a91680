// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A field is an editable text named by its accessible name; a client reads it, moves its caret
// and selects in it, and types into it as the user does.
#include "platform/accessibility/accessible_field.h"

#include "platform/accessibility/caption_text.h"
#include "platform/controls/presented_control.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// Answers each call from a QLineEdit and the PresentedControl behind it, keeping no copy of text,
// caret or selection that could go stale. The line edit supplies content, caret and selection and
// takes the changes; the presented control supplies the name and the character boxes. Qt gets to
// the text methods through interface_cast, and their offsets are positions in the line edit's
// text().
class FieldObject : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The field is borrowed: nothing here deletes it, so it must stay alive as long as this object
    // is used.
    FieldObject(QLineEdit* line, PresentedControl* field) : QAccessibleWidget(line, QAccessible::EditableText), m_field(field) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is a second base at its own address, so the cast has to come before
        // the conversion to void*.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Field()->text();
        if (kind == QAccessible::Name)
            return m_field->PresentedName();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Field()->isReadOnly();
        state.readOnly = Field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text.
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = Field()->text();
        const int start = qBound(0, startOffset, int(all.size()));
        // A negative end means the end of the text, and an end before the start gives an empty
        // piece. With "hello", (3, -1) gives "lo", and (4, 2) becomes (4, 4).
        const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(Field()->text().size()); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return TextPiece(Field()->text(), offset, boundary, PieceOf::Before, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return TextPiece(Field()->text(), offset, boundary, PieceOf::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return TextPiece(Field()->text(), offset, boundary, PieceOf::After, start, end);
    }
    // The whole text is reported as one run without attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The caret and the selection, as the field shows them.
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Any other index, or a field with nothing selected, leaves both offsets at 0.
        if (index == 0 && Field()->hasSelectedText()) {
            *startOffset = Field()->selectionStart();
            *endOffset = Field()->selectionEnd();
        }
    }
    // A line edit holds a single selection, so adding one replaces the current one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Field()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        const int count = characterCount();
        const int start = qBound(0, startOffset, count);
        // QLineEdit takes a start and a length, not an end. In a text of 5 characters, (1, 9) is
        // cut to 1 to 5 and passed as start 1, length 4.
        Field()->setSelection(start, qBound(start, endOffset, count) - start);
    }

    // Where a character is drawn, as the field presents it.
    QRect characterRect(int offset) const override
    {
        if (!Field()->isVisible())
            return {};
        const QRect box = m_field->CharacterBox(offset);
        // Clients expect screen coordinates. A null box is returned untranslated, so that it stays
        // null.
        return box.isNull() ? QRect() : box.translated(Field()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Field()->mapFromGlobal(point);
        // Outside the field the answer is -1, since 0 is a valid offset.
        if (!Field()->rect().contains(local))
            return -1;
        return Field()->cursorPositionAt(local);
    }
    void scrollToSubstring(int, int) override {}

private:
    // The cast holds because the constructor accepts only a QLineEdit.
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }

    PresentedControl* m_field; // what the line edit presents of its field: the name, the characters' places
};

} // namespace

// Reached through the factory, the new object passes to Qt, which caches and later deletes it.
QAccessibleInterface* NewAccessibleField(QLineEdit* line, PresentedControl* presented)
{
    return new FieldObject(line, presented);
}
