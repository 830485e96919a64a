// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/ShapeWidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget* parent, const QBrush& fill, const QColor& outline)
    : QWidget(parent), fill_(fill), outline_(outline)
{
}

namespace {

// Qt's vertical hatching: a one-pixel line in every eighth column, the first in
// column 4. Drawn as lines rather than by the brush's pattern, which Qt lays in
// device pixels and so draws twice as dense on a HiDPI screen.
void VerticalHatching(QPainter& painter, const QRect& inside, const QColor& color)
{
    constexpr int Spacing = 8;
    constexpr int FirstColumn = 4;
    for (int x = FirstColumn; x <= inside.right(); x += Spacing) {
        if (x >= inside.left()) {
            painter.fillRect(x, inside.top(), 1, inside.height(), color);
        }
    }
}

} // namespace

void ShapeWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (fill_.style() == Qt::VerPattern) {
        VerticalHatching(painter, inside, fill_.color());
    } else {
        painter.fillRect(inside, fill_);
    }
    painter.setPen(QPen(outline_, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
