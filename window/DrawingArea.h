// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"
#include "picture/TracedLines.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <memory>

class FineLayer;

// The drawing area (PaintBox1): a transparent layer of 780 x 640 pixels over
// the scene. Plotted lines stay in the layer, so they survive the window being
// covered or resized, until the area is cleared; clearing empties the layer and
// lets the scene, the electromagnet and the markers beneath show again.
//
// On a screen with more than one device pixel per pixel the area shows a
// second layer of the same content at the device's resolution, where the lines
// are traced one device pixel wide; snapshots and saved pictures keep using
// the 780 x 640 layer.
class DrawingArea : public QWidget, public induktar::DrawingSurface {
    Q_OBJECT

public:
    explicit DrawingArea(QWidget* parent);
    ~DrawingArea() override;

    // Plots into the layer; the screen catches up at the next FlushUpdates,
    // so a run repaints at screen rate and not once per step.
    void SetPixel(int px, int py, induktar::Color color) override;
    void StepTraced(const induktar::TracedStep& step) override;
    void FlushUpdates();

    void Clear();
    void DrawPicture(const QImage& picture);
    // Replaces everything drawn with a complete picture: its layer and the
    // steps that traced it.
    void ShowPicture(const QImage& layer, const std::vector<induktar::TracedStep>& steps);
    // The one-pixel frame round the edge of the area.
    void DrawFrame();

    const QImage& Layer() const { return layer_; }
    // Every line traced since the area was last cleared, for pictures that
    // stay sharp at any size.
    const std::vector<induktar::Polyline>& Lines() const { return lines_.Lines(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window was scaled: the finer layer is made anew at the new scale.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The layer at the screen's resolution, made when it is first needed.
    FineLayer* Fine();
    double DevicePixels() const;

    QImage layer_;
    QRect dirty_;
    induktar::TracedLines lines_;
    std::unique_ptr<FineLayer> fine_;
};
