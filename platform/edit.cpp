// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The edit field: upper-casing as the text is entered, and one change event per change of the text.
#include "platform/edit.h"

#include "platform/error_handler.h"
#include "platform/system_colours.h"
#include "platform/text_code_page.h"

#include <QValidator>

namespace {

// Rewrites whatever is entered, typed or pasted, before the field takes it: letters become
// capitals where the code page has them, and characters the place file cannot hold are left out.
// Rewriting in place (rather than refusing and re-entering) keeps a typed key to one change.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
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
        position = keptBeforeCursor;
        return Acceptable;
    }
};

} // namespace

// Its object is the field's own (accessible_field.h), made by the platform's factory.
Edit::Edit(QWidget* parent, QRect geometry, CharCase charCase)
    : Control(parent, ControlKind::Windowed, std::nullopt, TextDrawing::ByQt)
{
    setGeometry(geometry);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kButtonFace); // its frame's shades, as on the face it lies on
    colours.setColor(QPalette::Base, kWindowColour);
    colours.setColor(QPalette::Text, kWindowText);
    setPalette(colours);
    if (charCase == CharCase::Upper)
        setValidator(new UpperCaseValidator(this));
    // Qt may report a change whose rewritten text equals the text before it (a refused
    // character); only a real difference from the last reported text is a change.
    connect(this, &QLineEdit::textChanged, this, [this, reported = QString()](const QString& text) mutable {
        if (text == reported)
            return;
        reported = text;
        RunHandler(m_onChange);
    });
}

void Edit::SetText(const QString& text)
{
    if (text != this->text())
        setText(text);
}
