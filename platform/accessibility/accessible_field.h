// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessible object of an edit field, made for its line edit: its text, caret and selection as Qt's own line edit
// gives them, but with the pieces of text cut by our own code, as Qt's default cut does not
// return on some queries (a word query before the start).
#pragma once

class PresentedControl;
class QAccessibleInterface;
class QLineEdit;

// The object of `line`, an edit field's line edit, which presents the field (`presented`).
QAccessibleInterface* NewAccessibleField(QLineEdit* line, PresentedControl* presented);
