// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/GraphsWidget.h"

#include "window/ScenePainting.h"

#include <QPainter>

GraphsWidget::GraphsWidget(QWidget* parent) : QWidget(parent)
{
}

void GraphsWidget::SetLayer(int layer, induktar::Shapes shapes)
{
    layers_.at(static_cast<std::size_t>(layer)) = std::move(shapes);
    update();
}

induktar::Shapes GraphsWidget::Shapes() const
{
    induktar::Shapes all = layers_[0];
    all.insert(all.end(), layers_[1].begin(), layers_[1].end());
    return all;
}

// Smooth curves; the grid's one-unit lines lie on pixel centres and stay sharp.
void GraphsWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const induktar::Shapes& layer : layers_) {
        PaintShapes(painter, layer);
    }
}
