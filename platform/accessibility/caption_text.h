// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-only text of a label's caption, character by character, as a screen reader reviews it.
// The pieces of text by character, word or line are cut here rather than by Qt's default, which
// does not return on some of our captions (a word query on "_").
#pragma once

#include <QAccessibleTextInterface>

class QWidget;

// Which piece a text query asks for, relative to the one that holds its offset.
enum class PieceOf { Before, At, After };

// The piece of `text` by `boundary` (a character, a word with the spaces after it, or, on one
// line, the whole text) that `which` names for `offset`, with its ends; none (empty, both ends at
// the nearer end of the text) before the start or past the end.
QString TextPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, PieceOf which,
                  int* startOffset, int* endOffset);

class CaptionText : public QAccessibleTextInterface {
public:
    // The text is that of `control`'s face: its caption label's caption, or its own.
    explicit CaptionText(const QWidget* control) : m_control(control) {}

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;

    // Nothing to select, no caret, nothing to scroll.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    QString Caption() const;

    const QWidget* m_control;
};
