// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "layout/WindowPlacement.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

// A window whose controls the designer placed absolutely, shown at the scale
// its size allows: every control's place, size and font follow the window,
// proportions kept, so that the whole content shows where the window is
// smaller than it, as on the page. Resizing the window scales it again.
// The widgets that paint themselves draw in the designer's pixels through
// ScaleForContent.
class ContentScaling : public QObject {
    Q_OBJECT

public:
    // Takes the controls' present places and fonts as the designer's, in a
    // window designed at `designed` with its margins. Scales up to `largest`
    // (1: never larger than designed).
    ContentScaling(QWidget& window, induktar::Extent designed, double largest);

    // Moves a control to `left`, in the designer's pixels within its parent.
    void MoveTo(QWidget* control, int left);

    // The scale of the content of the window that holds `widget`; 1 for a
    // widget whose window is not scaled.
    static double Of(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Design {
        QRect bounds; // in the window's content, at scale 1
        QFont font;
        bool ownFont;
    };

    void Take(QWidget* control);
    void Apply(double scale);
    void Place(QWidget* control, const Design& design) const;
    QRect Scaled(const QRect& bounds) const;

    QWidget& window_;
    induktar::Extent designed_;
    double largest_;
    double scale_ = 1;
    QFont windowFont_;
    QHash<QWidget*, Design> designs_;
};

// Sets the painter to draw a widget of a scaled window in the designer's
// pixels, and gives the scale.
double ScaleForContent(QPainter& painter, const QWidget* widget);

// Device pixels per unit of the painter's coordinates: the screen's device
// pixels per pixel times the window's scale, or 1 where a snapshot renders a
// scaled window back at the designer's size.
double DevicePixelsPerUnit(const QPainter& painter);
// One device pixel per unit, within the rounding of the scales multiplied.
bool OneDevicePixelPerUnit(const QPainter& painter);
