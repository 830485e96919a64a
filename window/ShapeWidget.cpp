// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/ShapeWidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget* parent, const QBrush& fill, const QColor& outline)
    : QWidget(parent), fill_(fill), outline_(outline)
{
}

void ShapeWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
    painter.setPen(QPen(outline_, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
