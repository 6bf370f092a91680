// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The edit field: upper-casing as the text is entered, and one change event per change of the text.
#include "platform/controls/edit.h"

#include "platform/code_page/text_code_page.h"
#include "platform/controls/error_handler.h"

#include <QLineEdit>
#include <QValidator>
#include <utility>

namespace {

// Rewrites what is entered, typed, pasted or set, before the field takes it: letters become
// capitals where the code page has them, and characters the place file cannot hold are left out.
// Returns where a cursor at `position` in the input stands in the rewritten text.
int RewriteInCapitals(QString& input, int position)
{
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (qsizetype k = 0; k < input.size(); ++k) {
        const QChar c = UpperInWindows1252(input.at(k));
        if (!InWindows1252(c) || c.category() == QChar::Other_Control)
            continue;
        kept.append(c);
        if (k < position)
            ++keptBeforeCursor;
    }
    input = kept;
    return keptBeforeCursor;
}

// Rewriting in place (rather than refusing and re-entering) keeps a typed key to one change.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        position = RewriteInCapitals(input, position);
        return Acceptable;
    }
};

} // namespace

// The line edit of a field: its text rewritten as it is entered, and the field's change event.
class Edit::TypedLine : public QLineEdit, public PresentedControl {
public:
    explicit TypedLine(Edit* owner) : QLineEdit(owner->parentWidget()), PresentedControl(AccessibleRole::Field), m_owner(owner)
    {
        if (owner->m_charCase == CharCase::Upper)
            setValidator(new UpperCaseValidator(this));
        setText(std::exchange(owner->m_text, {}));
        // Qt may report a change whose rewritten text equals the text before it (a refused
        // character); only a real difference from the last reported text is a change.
        connect(this, &QLineEdit::textChanged, this, [this, reported = text()](const QString& now) mutable {
            if (now == reported)
                return;
            reported = now;
            RunHandler(m_owner->m_onChange);
        });
    }

    QString PresentedName() const override { return m_owner->accessibleName(); }
    QString PresentedText() const override { return text(); }

    // A character lies from the caret's place before it to the caret's place after it.
    QRect CharacterBox(int offset) const override
    {
        if (offset < 0 || offset >= text().size())
            return {};
        auto* line = const_cast<TypedLine*>(this);
        const int caret = cursorPosition();
        line->setCursorPosition(offset);
        const QRect before = cursorRect();
        line->setCursorPosition(offset + 1);
        const QRect after = cursorRect();
        line->setCursorPosition(caret);
        return QRect(before.center().x(), before.top(), qMax(1, after.center().x() - before.center().x()), before.height());
    }

private:
    Edit* m_owner;
};

Edit::Edit(QWidget* parent, QRect geometry, CharCase charCase) : ViewedControl(parent, geometry), m_charCase(charCase) {}

QLineEdit* Edit::Line() const { return static_cast<QLineEdit*>(View()); }

QWidget* Edit::NewView() { return new TypedLine(this); }

QString Edit::Text() const { return Line() ? Line()->text() : m_text; }

// The line edit rewrites a text set by code as it rewrites a typed one; so does the field without it.
void Edit::SetText(const QString& text)
{
    if (Line()) {
        if (text != Line()->text())
            Line()->setText(text);
        return;
    }
    QString kept = text;
    if (m_charCase == CharCase::Upper)
        RewriteInCapitals(kept, 0);
    if (kept == m_text)
        return;
    m_text = kept;
    RunHandler(m_onChange);
}
