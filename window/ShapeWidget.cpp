// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/ShapeWidget.h"

#include "window/ContentScaling.h"
#include "window/ScenePainting.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget* parent, induktar::Shapes shapes) : QWidget(parent), shapes_(std::move(shapes))
{
}

// Filled by pixel centres in the window's units, so that a one-pixel line is
// one pixel of the window wide on any screen, as in the printed picture; in
// a scaled window smoothed, as thin as the scale makes it.
void ShapeWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (ScaleForContent(painter, this) != 1.0) {
        painter.setRenderHint(QPainter::Antialiasing);
    }
    PaintShapes(painter, shapes_);
}
