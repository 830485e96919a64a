// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/SceneShapes.h"
#include "picture/TracedLines.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The picture as a PDF of one 780 x 640 pt page, one point per pixel: the
// scene's shapes, its words as text in Liberation Sans, and every traced line
// with its mirror image as vectors, then the shapes over the lines (a frame).
// Empty when the PDF cannot be made.
QByteArray PdfPicture(const induktar::Shapes& scene, const std::vector<induktar::Polyline>& lines,
                      const induktar::Shapes& over = {});

// Shapes alone, such as the time course's graphs, as a PDF of one page of
// width x height pt, one point per unit. Empty when the PDF cannot be made.
QByteArray PdfShapes(const induktar::Shapes& shapes, int width, int height, const QString& title);
