// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Creates every control of the window in creation order, with its geometry, look and initial state.
#pragma once

#include "main_window/controls.h"

class QWidget;

void CreateControls(QWidget* form, Controls& c);
