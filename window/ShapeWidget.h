// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QBrush>
#include <QColor>
#include <QWidget>

// A rectangle with a one-pixel outline, filled with a solid colour or with a
// hatching whose gaps stay transparent so that what lies beneath shows through.
class ShapeWidget : public QWidget {
    Q_OBJECT

public:
    ShapeWidget(QWidget* parent, const QBrush& fill, const QColor& outline);

    const QBrush& Fill() const { return fill_; }
    const QColor& Outline() const { return outline_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBrush fill_;
    QColor outline_;
};
