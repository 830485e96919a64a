// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/SceneShapes.h"
#include "picture/TracedLines.h"

#include <QPainter>

#include <vector>

// The core's description of the scene and its traced lines on a Qt painter, in
// picture units under the painter's transform: for PDF files, printing, large
// pictures, HiDPI screens and the pictures the program is built with.

// Without antialiasing at one device pixel per unit, every pixel whose centre
// lies in a shape takes its colour: the window's own pixels.
void PaintShapes(QPainter& painter, const induktar::Shapes& shapes);

// Every polyline and its mirror image, one unit wide with round ends.
void PaintLines(QPainter& painter, const std::vector<induktar::Polyline>& lines);

// The shapes as a picture of `width` x `height` units at `scale` pixels per
// unit: at scale 1 without antialiasing, pixel for pixel as the window shows
// them; larger, with smooth edges.
QImage ShapesPicture(int width, int height, const induktar::Shapes& shapes, double scale);

// Device pixels per pixel of what the painter really paints on. A widget's
// painter names the widget as its device, which keeps the screen's ratio even
// while the widget renders itself into a snapshot of one pixel per pixel.
double DevicePixelsPerPixel(const QPainter& painter);
