// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"

#include <QImage>
#include <QRect>
#include <QWidget>

// The drawing area (PaintBox1): a transparent layer of 780 x 640 pixels over
// the scene. Plotted lines stay in the layer, so they survive the window being
// covered or resized, until the area is cleared; clearing empties the layer and
// lets the scene, the electromagnet and the markers beneath show again.
class DrawingArea : public QWidget, public induktar::DrawingSurface {
    Q_OBJECT

public:
    explicit DrawingArea(QWidget* parent);

    // Plots into the layer; the screen catches up at the next FlushUpdates,
    // so a run repaints at screen rate and not once per step.
    void SetPixel(int px, int py, induktar::Color color) override;
    void FlushUpdates();

    void Clear();
    void DrawPicture(const QImage& picture);
    // The one-pixel frame round the edge of the area.
    void DrawFrame(induktar::Color color);

    const QImage& Layer() const { return layer_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage layer_;
    QRect dirty_;
};
