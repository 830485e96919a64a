// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/SceneShapes.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <array>

// The graphs of the experiment in time (PaintBox2): the core's shapes in two
// layers, the graphs and, over them, the cursor, which moves far more often.
class GraphsWidget : public QWidget {
    Q_OBJECT

public:
    explicit GraphsWidget(QWidget* parent);

    void SetLayer(int layer, induktar::Shapes shapes);
    // Both layers, the graphs beneath the cursor.
    induktar::Shapes Shapes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static void Smooth(QPainter& painter, const induktar::Shapes& shapes);

    std::array<induktar::Shapes, 2> layers_;
    QPixmap graphs_; // layer 0 as painted, until it changes
};
