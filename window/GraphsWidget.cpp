// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/GraphsWidget.h"

#include "window/ContentScaling.h"
#include "window/ScenePainting.h"

#include <QPainter>

GraphsWidget::GraphsWidget(QWidget* parent) : QWidget(parent)
{
}

void GraphsWidget::SetLayer(int layer, induktar::Shapes shapes)
{
    layers_.at(static_cast<std::size_t>(layer)) = std::move(shapes);
    if (layer == 0) {
        graphs_ = QPixmap();
    }
    update();
}

induktar::Shapes GraphsWidget::Shapes() const
{
    induktar::Shapes all = layers_[0];
    all.insert(all.end(), layers_[1].begin(), layers_[1].end());
    return all;
}

// The graphs are stroked once, at the screen's resolution; a moving cursor
// then costs a copy of them and a few shapes, as many times a second as it moves.
void GraphsWidget::paintEvent(QPaintEvent* /*event*/)
{
    const qreal ratio = devicePixelRatioF();
    if (graphs_.isNull() || graphs_.devicePixelRatio() != ratio || graphs_.deviceIndependentSize() != size()) {
        graphs_ = QPixmap(size() * ratio);
        graphs_.setDevicePixelRatio(ratio);
        graphs_.fill(Qt::transparent);
        QPainter painter(&graphs_);
        ScaleForContent(painter, this);
        Smooth(painter, layers_[0]);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, graphs_);
    ScaleForContent(painter, this);
    Smooth(painter, layers_[1]);
}

// Smooth curves; the grid's one-unit lines lie on pixel centres and stay sharp.
void GraphsWidget::Smooth(QPainter& painter, const induktar::Shapes& shapes)
{
    painter.setRenderHint(QPainter::Antialiasing);
    PaintShapes(painter, shapes);
}
