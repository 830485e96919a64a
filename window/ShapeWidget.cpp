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
    // One pixel of the window wide, so that a HiDPI screen draws it as wide as
    // the printed picture does, where a cosmetic pen would keep one device pixel.
    const QRect r = rect();
    for (const QRect& edge : {QRect(0, 0, r.width(), 1), QRect(0, r.height() - 1, r.width(), 1),
                              QRect(0, 0, 1, r.height()), QRect(r.width() - 1, 0, 1, r.height())}) {
        painter.fillRect(edge, outline_);
    }
}
