// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The edit field: upper-casing as the text is entered, and one change event per change of the text.
#include "platform/edit.h"

#include "platform/error_handler.h"
#include "platform/text_code_page.h"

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
class Edit::TypedLine : public QLineEdit {
public:
    explicit TypedLine(Edit* owner) : QLineEdit(owner->parentWidget()), m_owner(owner)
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

    Edit* Owner() const { return m_owner; }
    QRect CaretRect() const { return cursorRect(); }

private:
    Edit* m_owner;
};

// Its line edit's accessible object is the field's own (accessible_field.h), made by the
// platform's factory.
Edit::Edit(QWidget* parent, QRect geometry, CharCase charCase) : ViewedControl(parent, geometry), m_charCase(charCase) {}

QLineEdit* Edit::Line() const { return static_cast<QLineEdit*>(View()); }

Edit* Edit::OfLine(const QObject* object)
{
    const auto* line = dynamic_cast<const TypedLine*>(object);
    return line ? line->Owner() : nullptr;
}

QWidget* Edit::NewView() { return new TypedLine(this); }

QRect Edit::CaretRect() const { return View() ? static_cast<const TypedLine*>(View())->CaretRect() : QRect(); }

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
