// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Character positions follow the label's drawing: advances added up from its left edge, unkerned.
#include "platform/accessible_text.h"

#include "platform/accessible_face.h"
#include "platform/font_setup.h"
#include "platform/label.h"

#include <QFontMetrics>

namespace {

// The label that draws the text: the caption label of the control, or the control itself.
const Label* Drawing(const QWidget* control)
{
    // A face's caption label comes before the control itself. The result is null when there is
    // neither such a label nor a control that is a Label, so callers must check it.
    const AccessibleFace* face = FaceOf(control);
    if (face && face->caption)
        return face->caption;
    return dynamic_cast<const Label*>(control);
}

} // namespace

QString CaptionText::Caption() const
{
    const AccessibleFace* face = FaceOf(m_control);
    // Without a face the caption is empty: the count is 0 and every offset lies out of range.
    return face ? AccessibleCaption(m_control, *face) : QString();
}

QString CaptionText::text(int startOffset, int endOffset) const
{
    const QString caption = Caption();
    const int start = qBound(0, startOffset, int(caption.size()));
    // A negative end reads to the end of the caption; an end before the start is raised to it and
    // gives an empty string.
    const int end = endOffset < 0 ? int(caption.size()) : qBound(start, endOffset, int(caption.size()));
    return caption.mid(start, end - start);
}

int CaptionText::characterCount() const { return int(Caption().size()); }

QRect CaptionText::characterRect(int offset) const
{
    const Label* label = Drawing(m_control);
    const QString caption = Caption();
    if (!label || !label->isVisible() || offset < 0 || offset >= caption.size())
        return {};
    // Comes before the metrics, which are fixed by the font found when they are built.
    EnsureBundledFonts();
    const QFontMetrics metrics(label->font());
    int left = 0;
    // Each character is measured alone, which leaves kerning out. With advances 7, 5 and 6, offset
    // 2 starts at 12 and is 6 wide.
    for (int k = 0; k < offset; ++k)
        left += metrics.horizontalAdvance(caption.at(k));
    const QRect character(left, 0, metrics.horizontalAdvance(caption.at(offset)), label->height());
    return character.translated(label->mapToGlobal(QPoint(0, 0)));
}

int CaptionText::offsetAtPoint(const QPoint& point) const
{
    // Testing the same rectangles that characterRect reports keeps both answers in agreement. A
    // hidden label gives empty ones, which contain no point, so the result is -1.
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
