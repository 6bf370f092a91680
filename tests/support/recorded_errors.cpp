// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Installs and removes the recording error handler.
#include "tests/support/recorded_errors.h"

RecordedErrors::RecordedErrors()
    : m_previous(InstallErrorHandler([this](const std::string& text) { m_texts.push_back(MessageBoxText(text)); }))
{
}

RecordedErrors::~RecordedErrors() { InstallErrorHandler(std::move(m_previous)); }
