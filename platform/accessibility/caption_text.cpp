// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Character positions are where the control that draws the text presents them.
#include "platform/accessibility/caption_text.h"

#include "platform/accessibility/accessible_face.h"

#include <QWidget>
#include <vector>

namespace {

// The control that draws the text: the caption label of the control, or the control itself.
const QWidget* Drawing(const QWidget* control)
{
    const AccessibleFace* face = DescribedFace(control);
    return face && face->caption ? face->caption : control;
}

// Where the pieces of `text` begin, and its end: every character is a piece by character; a word
// runs from its first letter to the next word's (the spaces after it included); a caption is one
// line, so any other boundary gives the whole text as one piece.
std::vector<int> PieceStarts(const QString& text, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    std::vector<int> starts{0};
    for (int k = 1; k < length; ++k) {
        const bool wordStart = !text.at(k).isSpace() && text.at(k - 1).isSpace();
        if (boundary == QAccessible::CharBoundary || (boundary == QAccessible::WordBoundary && wordStart))
            starts.push_back(k);
    }
    if (length > 0)
        starts.push_back(length);
    return starts;
}

// Piece `index` of `text` (none outside the pieces: empty, at the nearest end).
QString Piece(const QString& text, const std::vector<int>& starts, int index, int* startOffset, int* endOffset)
{
    const int pieces = int(starts.size()) - 1;
    if (index < 0 || index >= pieces) {
        *startOffset = *endOffset = index < 0 ? 0 : int(text.size());
        return {};
    }
    *startOffset = starts[size_t(index)];
    *endOffset = starts[size_t(index) + 1];
    return text.mid(*startOffset, *endOffset - *startOffset);
}

// The piece that holds `offset`; -1 before the text. At the end, by character there is none
// (one past the last), while a word or line query there gets the last piece, as editors answer.
int PieceAt(const std::vector<int>& starts, int offset, QAccessible::TextBoundaryType boundary)
{
    const int end = starts.back();
    if (offset < 0)
        return -1;
    if (offset >= end)
        return boundary == QAccessible::CharBoundary || offset > end ? int(starts.size()) - 1 : int(starts.size()) - 2;
    int index = 0;
    while (starts[size_t(index) + 1] <= offset)
        ++index;
    return index;
}

} // namespace

QString TextPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, PieceOf which,
                  int* startOffset, int* endOffset)
{
    const std::vector<int> starts = PieceStarts(text, boundary);
    const int length = int(text.size());
    switch (which) {
    case PieceOf::Before: {
        const int at = PieceAt(starts, qBound(0, offset, length), boundary);
        return Piece(text, starts, at < 0 ? -1 : at - 1, startOffset, endOffset);
    }
    case PieceOf::At:
        return Piece(text, starts, PieceAt(starts, offset, boundary), startOffset, endOffset);
    case PieceOf::After:
        return Piece(text, starts, PieceAt(starts, qBound(-1, offset, length), boundary) + 1, startOffset, endOffset);
    }
    return {};
}

QString CaptionText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                      int* endOffset) const
{
    return TextPiece(Caption(), offset, boundary, PieceOf::Before, startOffset, endOffset);
}

QString CaptionText::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                  int* endOffset) const
{
    return TextPiece(Caption(), offset, boundary, PieceOf::At, startOffset, endOffset);
}

QString CaptionText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                     int* endOffset) const
{
    return TextPiece(Caption(), offset, boundary, PieceOf::After, startOffset, endOffset);
}

QString CaptionText::Caption() const
{
    const AccessibleFace* face = DescribedFace(m_control);
    if (face && face->text)
        return face->text();
    return face ? AccessibleCaption(m_control, *face) : QString();
}

QString CaptionText::text(int startOffset, int endOffset) const
{
    const QString caption = Caption();
    const int start = qBound(0, startOffset, int(caption.size()));
    const int end = endOffset < 0 ? int(caption.size()) : qBound(start, endOffset, int(caption.size()));
    return caption.mid(start, end - start);
}

int CaptionText::characterCount() const { return int(Caption().size()); }

QRect CaptionText::characterRect(int offset) const
{
    const QWidget* label = Drawing(m_control);
    const PresentedControl* drawing = PresentedOf(label);
    const QString caption = Caption();
    if (offset < 0 || offset >= caption.size())
        return {};
    if (!drawing || !label->isVisible() || caption != drawing->PresentedText()) {
        // A text of the control's own, not the caption drawn (a used key's): it spans the
        // control, each character an equal part.
        const AccessibleFace* face = DescribedFace(m_control);
        if (!face || !face->text || !m_control->isVisible())
            return {};
        const QRect box(m_control->mapToGlobal(QPoint(0, 0)), m_control->size());
        const int count = int(caption.size());
        const int left = box.left() + box.width() * offset / count;
        const int right = box.left() + box.width() * (offset + 1) / count;
        return QRect(left, box.top(), qMax(1, right - left), box.height());
    }
    return drawing->CharacterBox(offset).translated(label->mapToGlobal(QPoint(0, 0)));
}

int CaptionText::offsetAtPoint(const QPoint& point) const
{
    for (int offset = 0, count = characterCount(); offset < count; ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

QString CaptionText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
