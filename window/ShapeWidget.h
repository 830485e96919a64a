// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/SceneShapes.h"

#include <QWidget>

// One of the window's shapes (the electromagnet's core, coil and windings),
// drawn from the core's description in the widget's own coordinates. Where the
// shapes leave gaps (between the windings) what lies beneath shows through.
class ShapeWidget : public QWidget {
    Q_OBJECT

public:
    ShapeWidget(QWidget* parent, induktar::Shapes shapes);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    induktar::Shapes shapes_;
};
