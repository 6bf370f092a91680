// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the place of the message box for one test: every error text is recorded instead.
#pragma once

#include "platform/controls/error_handler.h"

#include <string>
#include <vector>

class RecordedErrors {
public:
    RecordedErrors();
    ~RecordedErrors();
    RecordedErrors(const RecordedErrors&) = delete;
    RecordedErrors& operator=(const RecordedErrors&) = delete;

    // The texts as the message box would show them, full stop included.
    const std::vector<std::string>& Texts() const { return m_texts; }
    void Clear() { m_texts.clear(); }

private:
    std::vector<std::string> m_texts;
    ErrorHandler m_previous;
};
