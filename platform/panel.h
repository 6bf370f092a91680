// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A raised panel: a windowed control in the system face colour with a one-pixel raised edge.
#pragma once

#include <QWidget>

class Panel : public QWidget {
public:
    Panel(QWidget* parent, QRect geometry);
    ~Panel() override;

    // Setting the visibility a panel already has changes nothing.
    void SetShown(bool shown);
    bool Shown() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
